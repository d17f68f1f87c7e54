// The card's behaviour: handlers that the card animations call by name at
// set moments (star row and rarity animation, effect layers, drawing
// layer), for the wish card and for the custom banner's card.
#pragma once

#include "platform/behaviour.hpp"

namespace gw {

class CustomBannerLink;
class wish;

class skipvideo : public Behaviour {
public:
    skipvideo();
    const char* class_name() const override { return "skipvideo"; }

    gw::wish* wish = nullptr;
    CustomBannerLink* ub = nullptr;  // null until the custom banner exists

    void stanim();
    void dropoff();
    void dropeef();
    void changelayer();
    void ubanim();
    void changelayerus();
};

}  // namespace gw
