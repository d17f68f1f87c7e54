/*
 * Lists a folder's pictures on a reused set of tiles and hands one answer back to whoever opened
 * it. open fills the tiles and starts load_next, which requests one thumbnail at a time, each
 * callback asking for the next. A tile click or cancel ends in finish. The counter m_opening ties
 * callbacks to the listing they were requested for.
 */
#include "custombanner/picture_chooser.hpp"

#include "platform/button.hpp"
#include "platform/image.hpp"
#include "platform/input_field.hpp"
#include "platform/log.hpp"
#include "platform/picture_folder.hpp"
#include "platform/scene_object.hpp"
#include "platform/scroll_view.hpp"
#include "platform/services.hpp"
#include "platform/text.hpp"

namespace gw {

void PictureChooser::open(const std::filesystem::path& folder, ImagePicker::Picked answer) {
    if (m_answer) m_answer(std::nullopt);  // a pick still open is cancelled by the new one
    m_answer = std::move(answer);
    ++m_opening;
    const PictureFolder::Listing listing = PictureFolder::list(folder);
    if (listing.capped)
        services().log->write("The picture chooser lists the first " + std::to_string(PictureFolder::k_most_files) +
                              " pictures found in " + utf8_sanitize(folder.string()));
    m_files = listing.files;
    if (folder_line) folder_line->set_text(utf8_sanitize(folder.string()));
    if (empty_note) empty_note->set_active(m_files.empty());
    while (make_tile && m_tiles.size() < m_files.size()) m_tiles.push_back(make_tile(m_tiles.size()));
    // Tiles are kept between openings: with 10 tiles and 4 files, tiles 4 to 9 are hidden and lose
    // their old listeners and sprites.
    for (size_t i = 0; i < m_tiles.size(); ++i) {
        Tile& tile = m_tiles[i];
        tile.button->object().set_active(i < m_files.size());
        tile.button->remove_all_listeners();
        tile.thumbnail->sprite = nullptr;
        tile.thumbnail->object().set_active(false);
        if (i >= m_files.size()) continue;
        tile.name->set_text(utf8_sanitize(m_files[i].filename().string()));
        const std::string file = m_files[i].string();
        // The listener holds its own copy of the path, because the next open replaces m_files.
        tile.button->add_listener([this, file] { finish(file); });
    }
    if (scroll) scroll->set_offset(0);
    object().set_active(true);
    m_next_thumbnail = 0;
    load_next();
}

void PictureChooser::load_next() {
    if (m_next_thumbnail >= m_files.size()) return;
    const size_t index = m_next_thumbnail++;
    const int opening = m_opening;
    services().pictures->LoadImageAtPath(m_files[index].string(), k_thumbnail, true, false, false,
                                         [this, index, opening](SpritePtr thumbnail) {
                                             // A late thumbnail would land on a tile that may now
                                             // stand for another file. Returning here also ends
                                             // the old chain.
                                             if (opening != m_opening) return;  // closed or opened again meanwhile
                                             m_tiles[index].thumbnail->sprite = thumbnail;
                                             // A null thumbnail stays hidden and the chain goes
                                             // on.
                                             m_tiles[index].thumbnail->object().set_active(thumbnail != nullptr);
                                             load_next();
                                         });
}

void PictureChooser::finish(const std::optional<std::string>& path) {
    ++m_opening;
    object().set_active(false);
    // Moved out before the call, so an answer that opens the chooser again keeps its new m_answer.
    ImagePicker::Picked answer = std::move(m_answer);
    m_answer = nullptr;
    if (answer) answer(path);
}

}  // namespace gw
