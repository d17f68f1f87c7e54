/*
 * Carries out the save subcommands and turns a failure into a line on err and an exit code.
 * run_save picks decode or encode by the first word and the number of arguments. decode goes from
 * the file's bytes through SaveCodec to indented JSON on out. encode goes the other way past a row
 * of gates: key types, value limits from the shipped content, then the target path. It writes in
 * its last step, so a record refused at a gate leaves the existing save as it was.
 */
#include "persistence/save_command.hpp"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "catalogue/content_loader.hpp"
#include "persistence/record_limits.hpp"
#include "persistence/save.hpp"
#include "persistence/save_codec.hpp"
#include "persistence/save_file.hpp"
#include "platform/atomic_file.hpp"
#include "platform/files.hpp"
#include "platform/scene.hpp"

namespace gw {

namespace {

namespace fs = std::filesystem;

constexpr const char* k_usage = "usage: gleamwish save decode [FILE] | gleamwish save encode JSON_FILE [FILE]";
constexpr const char* k_help =
    "usage: gleamwish save decode [FILE]\n"
    "       gleamwish save encode JSON_FILE [FILE]\n"
    "\n"
    "The save file's tool. FILE defaults to the game's own save,\n"
    "$XDG_DATA_HOME/gleamwish/saves.morrowkin (~/.local/share/gleamwish/).\n"
    "\n"
    "decode prints the record in a save file as indented JSON.\n"
    "encode checks a JSON record against the game's rules and writes it as a save\n"
    "file, keeping the file it replaces as FILE.bak.\n"
    "\n"
    "To back up your progress: gleamwish save decode > my-save.json\n"
    "To bring it back:         gleamwish save encode my-save.json\n";

// Built on first use and kept until exit, because SaveCodec holds a reference to the cipher and
// not a copy.
const AES& cipher() {
    static const AES aes(build_save_key(), build_save_iv());
    return aes;
}

// at is where the optional FILE stands among the arguments: 1 for decode, 2 for encode, whose
// JSON_FILE comes first.
fs::path save_path(const std::vector<std::string>& args, size_t at) {
    return args.size() > at ? fs::path(args[at]) : default_data_dir() / SaveFile::k_file_name;
}

int fail(std::ostream& err, const std::string& why, int code = 2) {
    err << "gleamwish save: " << why << "\n";
    return code;
}

// The file's bytes, or why not in a line that names it.
std::optional<std::string> read_input(const fs::path& file, std::string& why) {
    SaveFile::Content content = SaveFile::read_content(file);
    if (!content.bytes) why = "cannot read " + file.string() + ": " + content.problem;
    return std::move(content.bytes);
}

int decode(const fs::path& file, std::ostream& out, std::ostream& err) {
    std::string why;
    const auto content = read_input(file, why);
    if (!content) return fail(err, why);
    // Caught before decoding, since an empty file is the normal state before the first save and
    // not a damaged one.
    if (content->empty()) return fail(err, file.string() + " is empty: the game has not saved into it yet");
    // The ordered type prints the keys in the order the record stores them; nlohmann::json would
    // sort them by name.
    nlohmann::ordered_json record;
    const auto decoded = SaveCodec(cipher()).decode(*content, [&record](const std::string& text) -> std::optional<std::string> {
        // The check keeps its parse result for printing, so the text is parsed once when it is
        // good. With exceptions off a syntax error gives a value that is not an object, and
        // is_json_object then parses again to put the reason into words.
        record = nlohmann::ordered_json::parse(text, nullptr, false);
        if (record.is_object()) return std::nullopt;
        return SaveCodec::is_json_object(text);
    });
    if (!decoded.text) return fail(err, file.string() + " is not a readable save: " + decoded.problem);
    out << record.dump(2) << "\n";
    return 0;
}

int encode(const fs::path& json_file, const fs::path& file, const fs::path& content_dir, std::ostream& out,
           std::ostream& err) {
    std::string why;
    const auto text = read_input(json_file, why);
    if (!text) return fail(err, why);
    const auto parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_discarded()) return fail(err, json_file.string() + " is not JSON");
    // Must come before Save::read, which would quietly keep starting values in place of entries of
    // the wrong type. Keys the record lacks pass, and take the defaults of Save{}.
    if (auto problem = Save::check(parsed)) return fail(err, json_file.string() + ": " + *problem);
    std::vector<std::string> wrong;  // empty: the check has passed
    const Save record = Save::read(parsed, Save{}, wrong);
    // The values are held to what the shipped banners' rules can reach,
    // the very limits the game loads a save within.
    Scene scene{Services{}};
    LoadedContent content;
    // Exit code 1 here, because neither the arguments nor the record is at fault.
    if (!load_content(scene, content_dir, content, why)) return fail(err, "cannot check the record: " + why, 1);
    if (auto problem = RecordLimits::from_content(content).check(record))
        return fail(err, json_file.string() + ": " + *problem);
    std::error_code ec;
    // Tested ahead of the write so that a folder counts as a bad argument, with code 2, and not as
    // a failed write, with code 1.
    if (fs::is_directory(file, ec)) return fail(err, "cannot write " + file.string() + ": it is a folder");
    fs::path backup = file;
    // Appended to the whole name, so saves.morrowkin gives saves.morrowkin.bak, the same name
    // SaveFile uses for its backup.
    backup += ".bak";
    if (!write_file_atomically_keeping_backup(file, SaveCodec(cipher()).encode(record.to_json()), backup, &why))
        return fail(err, "cannot write " + file.string() + ": " + why, 1);
    out << "wrote " << file.string() << "\n";
    return 0;
}

}  // namespace

int run_save(const std::vector<std::string>& args, const fs::path& content_dir, std::ostream& out, std::ostream& err) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        out << k_help;
        return 0;
    }
    if (!args.empty() && args[0] == "decode" && args.size() <= 2) return decode(save_path(args, 1), out, err);
    if (!args.empty() && args[0] == "encode" && (args.size() == 2 || args.size() == 3))
        return encode(args[1], save_path(args, 2), content_dir, out, err);
    // A missing or unknown subcommand and a wrong number of arguments end here, with exit code 2.
    return fail(err, k_usage);
}

}  // namespace gw
