// Starts a drawing layer: the object and its children draw (and catch
// clicks) by sorting order, higher on top; equal orders keep scene order.
#pragma once
#include "platform/component.hpp"

namespace gw {

class Canvas : public Component {
public:
    explicit Canvas(int order = 0) : sorting_order(order) {}
    int sorting_order = 0;
};

}  // namespace gw
