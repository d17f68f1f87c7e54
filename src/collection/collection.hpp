// The collection screen: every item of the catalogue as a tile, owned ones
// bright with a copy label ("C0".."C6 + n" for characters, "P1".."P5 + n"
// for weapons), the rest dimmed; content pages the player switches between;
// a tap on an owned tile opens the detail view. Its item list is also the
// order the save record's copy counts follow.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "links/collection_link.hpp"
#include "platform/behaviour.hpp"
#include "platform/math.hpp"

namespace gw {

class audioManager;
class SceneObject;
class Text;

class Collection : public Behaviour {
public:
    std::vector<SceneObject*> collect;       // every item, in the fixed catalogue order
    SceneObject* invent = nullptr;           // the scrolling view
    SceneObject* contentinvent = nullptr;    // the content page shown
    audioManager* am = nullptr;
    SceneObject* aboutOverview = nullptr;    // the first-visit hint
    SceneObject* notDrawn = nullptr;         // the "not drawn yet" note a tap on an unowned tile shows
    Text* ownedCount = nullptr;              // "owned / all" beside the title

    // The tint of a tile whose item is not owned yet.
    static constexpr Color32 unowned_tint{84, 84, 84, 255};
    static constexpr const char* hint_key = "AboutOverview";
    // The hint rises from below the screen to its foot, clear of the first rows.
    static constexpr float hint_shown_y = -440, hint_hidden_y = -650;

    // This behaviour sits on the screen's root, the object the hub shows and hides.
    void awake() override;
    void start() override;
    const char* class_name() const override { return "Collection"; }

    void open();
    void selectinvent(SceneObject* content);
    // A tap on a tile of an item not drawn yet: a short note over it.
    void tell_not_drawn(SceneObject& tile);
    // Hides the detail view if it is shown; false when it was not.
    bool close_detail();

    // The copy label of an item of kind `type` ("character" or "weapon")
    // with n copies; empty for none.
    static std::string copy_label(std::string_view type, int32_t n);

    // What the hub calls when it shows the screen.
    CollectionLink& link() { return m_link; }

private:
    Task first_visit_hint();
    Task hide_note(int show);  // unless the note was shown again since
    int m_note_shows = 0;

    // The link's accessor shares its name with the field, so a member object
    // answers for the screen.
    class HubLink : public CollectionLink {
    public:
        explicit HubLink(Collection& c) : m_collection(c) {}
        SceneObject* contentinvent() const override { return m_collection.contentinvent; }
        void open() override { m_collection.open(); }

    private:
        Collection& m_collection;
    };
    HubLink m_link{*this};
};

}  // namespace gw
