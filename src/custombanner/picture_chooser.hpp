// The game's own picture chooser, for a desktop without one: the picture
// files of the Pictures folder and its subfolders as a grid of thumbnails
// with their names. A click on one picks it; Esc or the close button
// cancels. The thumbnails load one after another through the picker's
// loader, off the main thread.
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/behaviour.hpp"
#include "platform/image_picker.hpp"

namespace gw {

class Button;
class Image;
class ScrollView;
class Text;

class PictureChooser : public Behaviour {
public:
    static constexpr int k_thumbnail = 200;

    // One cell of the grid, made by the screen as the list needs more.
    struct Tile {
        Button* button = nullptr;
        Image* thumbnail = nullptr;
        Text* name = nullptr;
    };
    std::function<Tile(size_t index)> make_tile;
    ScrollView* scroll = nullptr;
    SceneObject* empty_note = nullptr;  // shown when nothing is listed
    Text* folder_line = nullptr;        // the folder listed, as a plain line

    const char* class_name() const override { return "PictureChooser"; }

    // Shows the chooser over the editor; `answer` gets the file or nothing.
    void open(const std::filesystem::path& folder, ImagePicker::Picked answer);
    // Esc and the close button: nothing is picked.
    void cancel() { finish(std::nullopt); }

private:
    void finish(const std::optional<std::string>& path);
    void load_next();

    ImagePicker::Picked m_answer;
    std::vector<Tile> m_tiles;
    std::vector<std::filesystem::path> m_files;
    size_t m_next_thumbnail = 0;
    int m_opening = 0;  // which opening the thumbnails loading belong to
};

}  // namespace gw
