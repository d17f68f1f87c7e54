// The gallery picker: lets the player choose a picture and loads it, down
// to a maximum size, as a texture. It also chooses the file progress is
// exported to or imported from. The answers arrive on the main thread.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/bitmap.hpp"

namespace gw {

class ImagePicker {
public:
    using Picked = std::function<void(const std::optional<std::string>& path)>;  // nothing: cancelled
    using Loaded = std::function<void(SpritePtr texture)>;                        // null: not loaded

    virtual ~ImagePicker() = default;
    // Opens a chooser with the title and the MIME filter ("image/*").
    virtual void PickImage(Picked callback, const std::string& title, const std::string& mime) = 0;
    // Chooses a progress file (JSON): one to write when `saving`, else one to read.
    virtual void PickProgressFile(Picked callback, bool saving) = 0;
    // Loads the picture at `path`, scaled down so that neither side exceeds
    // `maxSize`; the three flags are those of a phone's texture upload and
    // change nothing on a desktop. The game keeps running meanwhile.
    virtual void LoadImageAtPath(const std::string& path, int maxSize, bool markTextureNonReadable, bool generateMipmaps,
                                 bool linearColorSpace, Loaded loaded) = 0;

    // A picture file dropped on the window goes to the listener, while one
    // is set (the custom banner's editor, while it is open).
    void set_drop_listener(std::function<void(const std::string& path)> listener) { m_drop = std::move(listener); }
    void dropped(const std::string& path) {
        if (m_drop) m_drop(path);
    }

    // The game's own picture chooser, for a desktop with no chooser of its
    // own; without it such a pick is cancelled.
    void set_in_game_chooser(std::function<void(Picked)> chooser) { m_in_game = std::move(chooser); }

protected:
    void choose_in_game(Picked callback) {
        if (m_in_game)
            m_in_game(std::move(callback));
        else
            callback(std::nullopt);
    }

private:
    std::function<void(const std::string&)> m_drop;
    std::function<void(Picked)> m_in_game;
};

}  // namespace gw
