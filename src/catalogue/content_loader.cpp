// The content loader: parse both files into plain records, check every
// rule, and only then create the objects, so a refused file leaves the
// scene untouched.
#include "catalogue/content_loader.hpp"

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/banner_kind.hpp"
#include "engine/banner_selection.hpp"
#include "platform/scene.hpp"

namespace gw {

namespace {

using nlohmann::json;

// The one exception type load_content turns into an error message, so a new content rule must
// throw this type; others pass through to the caller.
class ContentError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ItemRecord {
    std::string key;
    std::string tag;
    ObjectSprites::Type type = ObjectSprites::Type::character;
    ObjectSprites::elem element = ObjectSprites::elem::Pyro;
};

// A tag settles both the star count and the type, which is why an item entry has no member for
// either.
struct TagInfo {
    const char* tag;
    int stars;
    ObjectSprites::Type type;
};
constexpr std::array<TagInfo, 5> k_tags = {{
    {"5star_character", 5, ObjectSprites::Type::character},
    {"5star_weapon", 5, ObjectSprites::Type::weapon},
    {"4star_character", 4, ObjectSprites::Type::character},
    {"4star_weapon", 4, ObjectSprites::Type::weapon},
    {"3star_weapon", 3, ObjectSprites::Type::weapon},
}};

// Returns null for an unknown tag. read_catalogue refuses such items, so read_banners can use the
// result for a catalogue item without a test.
const TagInfo* find_tag(const std::string& tag) {
    for (const TagInfo& t : k_tags)
        if (tag == t.tag) return &t;
    return nullptr;
}

struct PoolInfo {
    const char* name;
    int stars;
    // A pointer to member, so that the same table drives the checks in read_banners and the
    // filling of the real pools in load_content.
    std::vector<SceneObject*> RarityGradation::*pool;
};
// Every banner kind draws from all five pools (the losing side of a split
// included), so every one must hold an item.
constexpr std::array<PoolInfo, 5> k_pools = {{
    {"threestar", 3, &RarityGradation::threestar},
    {"fourstar", 4, &RarityGradation::fourstar},
    {"fourstar2", 4, &RarityGradation::fourstar2},
    {"fivestar", 5, &RarityGradation::fivestar},
    {"fivestar2", 5, &RarityGradation::fivestar2},
}};

// Counted from zero, so reordering k_pools means changing this as well.
constexpr size_t k_fivestar = 3;  // the featured five-star pool's place in k_pools

// Pools hold keys rather than objects, because no object exists until both files have passed. Slot
// p belongs to k_pools[p].
struct BannerRecord {
    ContentBanner banner;
    std::array<std::vector<std::string>, k_pools.size()> pools;
};

// Error messages read "<file>: <entry>: <problem>".
class Checker {
public:
    explicit Checker(std::filesystem::path file) : m_file(std::move(file)) {}
    // Never returns, so callers may use an iterator or pointer right after the check that would
    // have failed on it.
    [[noreturn]] void fail(const std::string& entry, const std::string& problem) const {
        throw ContentError(m_file.string() + ": " + entry + ": " + problem);
    }
    // Parse errors are rethrown as ContentError so that load_content catches them. An empty file
    // also ends up here, as invalid JSON.
    json parse() const {
        std::ifstream in(m_file, std::ios::binary);
        if (!in) throw ContentError(m_file.string() + ": cannot be read");
        std::stringstream text;
        text << in.rdbuf();
        try {
            return json::parse(text.str());
        } catch (const json::parse_error& e) {
            throw ContentError(m_file.string() + ": invalid JSON: " + e.what());
        }
    }
    // The result refers into root, so the caller must keep root alive while using it.
    const json& array_member(const json& root, const char* name) const {
        if (!root.is_object()) fail("top level", "must be an object");
        auto it = root.find(name);
        if (it == root.end() || !it->is_array()) fail("top level", std::string("needs an array \"") + name + "\"");
        return *it;
    }
    // Call this first for an entry: it also establishes that the entry is an object. Refusing
    // unknown members means a misspelt optional member, such as a banner's tag, is reported
    // instead of silently ignored.
    void only_members(const json& entry, const std::string& name, std::initializer_list<const char*> allowed) const {
        if (!entry.is_object()) fail(name, "must be an object");
        for (auto it = entry.begin(); it != entry.end(); ++it)
            if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return it.key() == a; }))
                fail(name, "unknown member \"" + it.key() + "\"");
    }
    std::string string_member(const json& entry, const std::string& name, const char* member) const {
        auto it = entry.find(member);
        if (it == entry.end()) fail(name, std::string("no ") + member);
        if (!it->is_string()) fail(name, std::string(member) + " must be a string");
        return it->get<std::string>();
    }
    // A number written as 1.0 is refused too, since the parser stores it as floating point.
    int64_t integer_member(const json& entry, const std::string& name, const char* member) const {
        auto it = entry.find(member);
        if (it == entry.end()) fail(name, std::string("no ") + member);
        if (!it->is_number_integer()) fail(name, std::string(member) + " must be an integer");
        return it->get<int64_t>();
    }

private:
    std::filesystem::path m_file;
};

std::string in_quotes(const std::string& s) { return "\"" + s + "\""; }

std::vector<ItemRecord> read_catalogue(const std::filesystem::path& file) {
    const Checker check(file);
    const json root = check.parse();
    std::vector<ItemRecord> items;
    std::set<std::string> keys;
    const json& list = check.array_member(root, "items");
    for (size_t i = 0; i < list.size(); ++i) {
        const json& entry = list[i];
        // The name used in messages grows as more is known: "item 3" until the key has been read,
        // then the key in quotes is added.
        std::string name = "item " + std::to_string(i);
        check.only_members(entry, name, {"key", "tag", "element"});
        ItemRecord item;
        item.key = check.string_member(entry, name, "key");
        if (item.key.empty() || item.key.find('/') != std::string::npos)
            check.fail(name, "key " + in_quotes(item.key) + " must be non-empty and without '/'");
        name += " " + in_quotes(item.key);
        // Both by_key maps rely on unique keys; with a duplicate, the later item would replace the
        // earlier one there.
        if (!keys.insert(item.key).second) check.fail(name, "duplicate key");
        item.tag = check.string_member(entry, name, "tag");
        const TagInfo* tag = find_tag(item.tag);
        if (!tag) check.fail(name, "unknown tag " + in_quotes(item.tag));
        item.type = tag->type;
        const std::string element = check.string_member(entry, name, "element");
        const auto e = ObjectSprites::elem_from_name(element);
        if (!e) check.fail(name, "unknown element " + in_quotes(element));
        // Needs the type, so the tag has to be handled before the element.
        if (!ObjectSprites::elem_fits(item.type, *e))
            check.fail(name, std::string(item.type == ObjectSprites::Type::weapon ? "a weapon" : "a character") +
                                 " cannot have element " + in_quotes(element));
        item.element = *e;
        items.push_back(std::move(item));
    }
    return items;
}

// The doubles are banner indices, not positions in the banners vector.
struct Banners {
    std::vector<BannerRecord> banners;
    std::vector<int32_t> doubles;
};

Banners read_banners(const std::filesystem::path& file, const std::vector<ItemRecord>& items) {
    const Checker check(file);
    const json root = check.parse();
    std::map<std::string, const ItemRecord*> by_key;
    // These pointers refer into the caller's items, which must not change while the map is in use.
    for (const ItemRecord& item : items) by_key[item.key] = &item;

    Banners out;
    std::map<int32_t, size_t> by_index;  // banner index: position in out.banners
    const json& list = check.array_member(root, "banners");
    for (size_t i = 0; i < list.size(); ++i) {
        const json& entry = list[i];
        std::string name = "banners[" + std::to_string(i) + "]";
        check.only_members(entry, name,
                           {"index", "kind", "title", "tag", "threestar", "fourstar", "fourstar2", "fivestar", "fivestar2"});
        BannerRecord rec;
        const int64_t index = check.integer_member(entry, name, "index");
        // Tested at 64 bits before narrowing, otherwise 4294967296 would turn into index 0 and
        // pass.
        if (index < 0 || index >= banner_slot_count)
            check.fail(name, "banner index " + std::to_string(index) + " is outside 0 to " +
                                 std::to_string(banner_slot_count - 1));
        rec.banner.index = int32_t(index);
        name = "banner " + std::to_string(index);
        if (by_index.count(rec.banner.index)) check.fail(name, "duplicate banner index");
        const int64_t kind = check.integer_member(entry, name, "kind");
        if (!is_banner_kind(int(kind))) check.fail(name, "kind " + std::to_string(kind) + " is not a banner kind");
        rec.banner.kind = int32_t(kind);
        rec.banner.title = check.string_member(entry, name, "title");
        if (rec.banner.title.find('/') != std::string::npos) check.fail(name, "a title key cannot hold '/'");
        // Past banners carry no tag.
        if (entry.contains("tag")) {
            rec.banner.tag = check.string_member(entry, name, "tag");
            if (rec.banner.tag != banner_tag_actual && rec.banner.tag != banner_tag_future)
                check.fail(name, "tag " + in_quotes(rec.banner.tag) + " is neither " + in_quotes(banner_tag_actual) +
                                     " nor " + in_quotes(banner_tag_future));
        }
        for (size_t p = 0; p < k_pools.size(); ++p) {
            const PoolInfo& pool = k_pools[p];
            const std::string pool_name = name + ", pool " + pool.name;
            auto it = entry.find(pool.name);
            if (it == entry.end() || !it->is_array()) check.fail(pool_name, "must be an array of item keys");
            if (it->empty()) check.fail(pool_name, "is empty, but banner kind " + std::to_string(kind) + " draws from it");
            // Starts afresh for each pool: a key may not repeat within one pool but may appear in
            // two pools of the same banner.
            std::set<std::string> seen;
            for (const json& k : *it) {
                if (!k.is_string()) check.fail(pool_name, "entries must be item keys");
                const std::string key = k.get<std::string>();
                auto item = by_key.find(key);
                if (item == by_key.end()) check.fail(pool_name, "unknown item key " + in_quotes(key));
                if (!seen.insert(key).second) check.fail(pool_name, "duplicate key " + in_quotes(key));
                // Only the stars have to match, so a pool may mix characters and weapons. A
                // "4star_weapon" in "fivestar" is refused because 4 is not 5.
                if (find_tag(item->second->tag)->stars != pool.stars)
                    check.fail(pool_name, "item " + in_quotes(key) + " is " + item->second->tag + ", not a " +
                                              std::to_string(pool.stars) + "-star item");
                // File order is kept, which matters where a choice is made between the first two
                // featured items.
                rec.pools[p].push_back(key);
            }
        }
        // The path chooses between the first two featured weapons.
        if (kind == 3 && rec.pools[k_fivestar].size() < 2) check.fail(name, "a path banner needs two featured five-stars");
        // The size before the push is the position this record is about to get. Positions follow
        // the file and may differ from the banner indices.
        by_index[rec.banner.index] = out.banners.size();
        out.banners.push_back(std::move(rec));
    }

    // Read after the banners because each entry must name one of them. The array is required but
    // may be empty.
    const json& doubles = check.array_member(root, "doubleBanners");
    for (size_t i = 0; i < doubles.size(); ++i) {
        const std::string name = "doubleBanners[" + std::to_string(i) + "]";
        if (!doubles[i].is_number_integer()) check.fail(name, "must be a banner index");
        const int64_t index = doubles[i].get<int64_t>();
        // The lookup narrows the index before its range is known, so 4294967297 could find banner
        // 1. The range test below still refuses it, and the iterator is used only after that test.
        auto it = by_index.find(int32_t(index));
        if (index < 0 || index >= banner_slot_count || it == by_index.end())
            check.fail(name, "banner " + std::to_string(index) + " is not listed");
        const BannerRecord& listed = out.banners[it->second];
        if (listed.banner.kind != 0) check.fail(name, "banner " + std::to_string(index) + " is not of kind 0");
        if (listed.pools[k_fivestar].size() < 2)
            check.fail(name, "banner " + std::to_string(index) + " needs two featured five-stars to choose from");
        if (std::count(out.doubles.begin(), out.doubles.end(), int32_t(index)))
            check.fail(name, "banner " + std::to_string(index) + " is listed twice");
        out.doubles.push_back(int32_t(index));
    }
    return out;
}

// Slot i is taken as element number i, so a named icon in the wrong slot is refused. Empty slots
// pass.
void check_art(const IconArt& art) {
    for (size_t i = 0; i < art.elements.size(); ++i) {
        const std::string_view expected = ObjectImg::element_sprite_name(ObjectSprites::elem(i));
        if (art.elements[i] && art.elements[i]->name != expected)
            throw ContentError("icon art: elements[" + std::to_string(i) + "]: named " + in_quotes(art.elements[i]->name) +
                               ", the icon rules need " + in_quotes(std::string(expected)));
    }
}

}  // namespace

// A linear search, because banners is in file order; only AllBanners can be subscripted by banner
// index. The result is null for an unlisted index and otherwise points into the vector, so it
// lasts only until banners changes.
const ContentBanner* LoadedContent::banner(int32_t index) const {
    for (const ContentBanner& b : banners)
        if (b.index == index) return &b;
    return nullptr;
}

// On a content error this returns false with error set, and neither scene nor out has been
// touched. On success error is left as it was. A null art skips both the icon check and the
// copying.
bool load_content(Scene& scene, const std::filesystem::path& content_dir, LoadedContent& out, std::string& error,
                  const IconArt* art) {
    std::vector<ItemRecord> items;
    Banners banners;
    // Every step that can throw ContentError belongs in this block, ahead of the first change to
    // the scene.
    try {
        if (art) check_art(*art);
        items = read_catalogue(content_dir / catalogue_file);
        banners = read_banners(content_dir / banners_file, items);
    } catch (const ContentError& e) {
        error = e.what();
        return false;
    }

    // Starting from an empty result matters because the code below appends to its vectors.
    out = LoadedContent{};
    SceneObject& images = scene.create(images_object);
    out.images = &images.add_component<ObjectImg>();
    if (art) {
        out.images->elements = art->elements;
        out.images->background_icon = art->background_icon;
    }
    // Has to follow the copy above, which would otherwise overwrite the slots it fills.
    out.images->fill_placeholders();

    out.items = &scene.create(items_object);
    out.items->set_active(false);
    std::map<std::string, SceneObject*> by_key;
    for (const ItemRecord& item : items) {
        // The catalogue, by_key and later the pools all keep this object's address, so adding more
        // children must not move the earlier ones.
        SceneObject& o = out.items->add_child(item.key);
        o.set_tag(item.tag);
        auto& sprites = o.add_component<ObjectSprites>();
        sprites._type = item.type;
        sprites._elem = item.element;
        out.catalogue.push_back(&o);
        by_key[item.key] = &o;
    }

    for (const BannerRecord& rec : banners.banners) {
        // Grows the vector to reach the index, leaving gaps as empty pools: with only banners 0
        // and 3 it has four entries, and 1 and 2 hold nothing. The reference below is taken after
        // the resize, which may move the entries.
        if (out.AllBanners.size() <= size_t(rec.banner.index)) out.AllBanners.resize(size_t(rec.banner.index) + 1);
        RarityGradation& pools = out.AllBanners[size_t(rec.banner.index)];
        // Slot p goes to the member named in the table, so p = 3 fills fivestar. The at() lookup
        // finds every key because read_banners checked them against the same items.
        for (size_t p = 0; p < k_pools.size(); ++p)
            for (const std::string& key : rec.pools[p]) (pools.*k_pools[p].pool).push_back(by_key.at(key));
        out.banners.push_back(rec.banner);
    }
    out.doubleBanners = banners.doubles;
    return true;
}

}  // namespace gw
