/*
 * Asks the desktop portal over D-Bus to show a file chooser and waits for the player's answer.
 * ask() opens a private connection, subscribes to the Response signal, sends the question and then
 * polls until the signal, a stop request or the time limit ends the wait. The method's reply
 * carries only the path of a request object; the chosen file comes later in the signal, which
 * read_response() unpacks. The small owner types at the top release connection, messages and
 * errors on each return path.
 */
#include "platform/sdl/portal_chooser.hpp"

#include <dbus/dbus.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>

#include "platform/sdl/file_uri.hpp"

namespace gw {

namespace {
constexpr const char* k_path = "/org/freedesktop/portal/desktop";
constexpr const char* k_chooser = "org.freedesktop.portal.FileChooser";
constexpr const char* k_request = "org.freedesktop.portal.Request";

// libdbus requires a private connection to be closed before its last reference is dropped; an
// unref alone is not enough.
struct ConnectionCloser {
    void operator()(DBusConnection* c) const {
        dbus_connection_close(c);
        dbus_connection_unref(c);
    }
};
using Connection = std::unique_ptr<DBusConnection, ConnectionCloser>;
struct MessageUnref {
    void operator()(DBusMessage* m) const { dbus_message_unref(m); }
};
using Message = std::unique_ptr<DBusMessage, MessageUnref>;

// Owns a DBusError, which must be initialised before use and freed after. It cannot be copied,
// because two copies would free the same message.
class Error {
public:
    Error() { dbus_error_init(&m_error); }
    ~Error() { dbus_error_free(&m_error); }
    Error(const Error&) = delete;
    Error& operator=(const Error&) = delete;
    DBusError* get() { return &m_error; }
    bool set() const { return dbus_error_is_set(&m_error); }
    // The message is null as long as no error has been set.
    std::string text() const { return m_error.message ? m_error.message : "unknown"; }

private:
    DBusError m_error;
};

void append_string(DBusMessageIter& it, const std::string& s) {
    // For strings libdbus wants the address of a char pointer, not the pointer itself, and copies
    // the text into the message.
    const char* p = s.c_str();
    dbus_message_iter_append_basic(&it, DBUS_TYPE_STRING, &p);
}

// One entry of the options dictionary, of a string value.
void append_option(DBusMessageIter& dict, const char* key, const std::string& value) {
    // Each entry is a key and a variant, the variant naming its own type ("s"). Containers must be
    // closed from the inside out, and a parent must not be appended to while its child is open.
    DBusMessageIter entry, variant;
    dbus_message_iter_open_container(&dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
    dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
    dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "s", &variant);
    append_string(variant, value);
    dbus_message_iter_close_container(&entry, &variant);
    dbus_message_iter_close_container(&dict, &entry);
}

// "filters": a(sa(us)), one filter of the question's globs (0) and types (1).
void append_filters(DBusMessageIter& dict, const FileQuestion& q) {
    // With nothing to filter by, the option is left out altogether rather than sent as a filter
    // that has no rules.
    if (q.globs.empty() && q.mime_types.empty()) return;
    const char* key = "filters";
    DBusMessageIter entry, variant, filters, filter, rules, rule;
    dbus_message_iter_open_container(&dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
    dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
    dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "a(sa(us))", &variant);
    dbus_message_iter_open_container(&variant, DBUS_TYPE_ARRAY, "(sa(us))", &filters);
    // Structs and dictionary entries take no signature here; only arrays and variants have to
    // announce what they hold.
    dbus_message_iter_open_container(&filters, DBUS_TYPE_STRUCT, nullptr, &filter);
    append_string(filter, q.filter_name);
    dbus_message_iter_open_container(&filter, DBUS_TYPE_ARRAY, "(us)", &rules);
    // Writes one rule: the glob *.png becomes (0, "*.png") and the type image/png becomes (1,
    // "image/png").
    auto add = [&](dbus_uint32_t kind, const std::string& pattern) {
        dbus_message_iter_open_container(&rules, DBUS_TYPE_STRUCT, nullptr, &rule);
        dbus_message_iter_append_basic(&rule, DBUS_TYPE_UINT32, &kind);
        append_string(rule, pattern);
        dbus_message_iter_close_container(&rules, &rule);
    };
    for (const std::string& g : q.globs) add(0, g);
    for (const std::string& m : q.mime_types) add(1, m);
    // The five containers still open are closed in the reverse of the order they were opened in.
    dbus_message_iter_close_container(&filter, &rules);
    dbus_message_iter_close_container(&filters, &filter);
    dbus_message_iter_close_container(&variant, &filters);
    dbus_message_iter_close_container(&entry, &variant);
    dbus_message_iter_close_container(&dict, &entry);
}

// Builds the call with its arguments in the order the portal's interface fixes: parent window,
// title, options. The result is null when libdbus cannot allocate the message.
Message question_message(const FileQuestion& q, const std::string& token) {
    Message m(dbus_message_new_method_call(PortalChooser::k_service, k_path, k_chooser, q.saving ? "SaveFile" : "OpenFile"));
    if (!m) return m;
    DBusMessageIter args, dict;
    dbus_message_iter_init_append(m.get(), &args);
    append_string(args, "");  // no parent window the portal could know
    append_string(args, q.title);
    dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &dict);
    // The token lets ask() work out the request's path before the portal has replied.
    append_option(dict, "handle_token", token);
    if (q.saving && !q.suggested_name.empty()) append_option(dict, "current_name", q.suggested_name);
    append_filters(dict, q);
    dbus_message_iter_close_container(&args, &dict);
    return m;
}

// The first address of the Response's results ("uris", as), decoded; the
// kind says why there is none.
ChooserAnswer read_response(DBusMessage* signal) {
    DBusMessageIter args;
    dbus_uint32_t code = 2;
    // The type is tested before each read because dbus_message_iter_get_basic writes whatever type
    // the message holds into the given variable.
    if (!dbus_message_iter_init(signal, &args) || dbus_message_iter_get_arg_type(&args) != DBUS_TYPE_UINT32)
        return {ChooserAnswer::Kind::Cancelled, "", "The desktop portal's file chooser answered in a form it should not"};
    dbus_message_iter_get_basic(&args, &code);
    // 1 is a cancel; 2, "ended some other way", is also what a chooser closed with Esc or its window's close answers.
    if (code != 0) return {ChooserAnswer::Kind::Cancelled, "", ""};
    DBusMessageIter dict;
    if (!dbus_message_iter_next(&args) || dbus_message_iter_get_arg_type(&args) != DBUS_TYPE_ARRAY)
        return {ChooserAnswer::Kind::Cancelled, "", "The desktop portal's file chooser answered in a form it should not"};
    dbus_message_iter_recurse(&args, &dict);
    // Past the last entry the type becomes invalid, which ends the loop. Entries with another key
    // or an unexpected type are skipped.
    for (; dbus_message_iter_get_arg_type(&dict) == DBUS_TYPE_DICT_ENTRY; dbus_message_iter_next(&dict)) {
        DBusMessageIter entry, variant, uris;
        dbus_message_iter_recurse(&dict, &entry);
        const char* key = nullptr;
        if (dbus_message_iter_get_arg_type(&entry) != DBUS_TYPE_STRING) continue;
        dbus_message_iter_get_basic(&entry, &key);
        if (std::string_view(key) != "uris" || !dbus_message_iter_next(&entry) ||
            dbus_message_iter_get_arg_type(&entry) != DBUS_TYPE_VARIANT)
            continue;
        dbus_message_iter_recurse(&entry, &variant);
        if (dbus_message_iter_get_arg_type(&variant) != DBUS_TYPE_ARRAY ||
            dbus_message_iter_get_element_type(&variant) != DBUS_TYPE_STRING)
            continue;
        dbus_message_iter_recurse(&variant, &uris);
        // An empty array shows up as an invalid type here and ends in the "gave no file" answer.
        if (dbus_message_iter_get_arg_type(&uris) != DBUS_TYPE_STRING) break;
        const char* uri = nullptr;
        // uri points into the signal's own memory, so it is copied into the answer, decoded or as
        // part of the message, before the caller releases the signal.
        dbus_message_iter_get_basic(&uris, &uri);
        if (std::optional<std::string> path = FileUri::to_path(uri)) return {ChooserAnswer::Kind::Chosen, *path, ""};
        return {ChooserAnswer::Kind::Cancelled, "", std::string("The desktop portal's file chooser gave an address that is no local file: ") + uri};
    }
    return {ChooserAnswer::Kind::Cancelled, "", "The desktop portal's file chooser gave no file"};
}

// Asks the portal to take down a chooser that is no longer waited for. No reply is wanted, and the
// flush matters because the connection is closed soon after, which would lose a message still in
// the queue.
void close_request(DBusConnection* c, const std::string& handle) {
    Message close(dbus_message_new_method_call(PortalChooser::k_service, handle.c_str(), k_request, "Close"));
    if (!close) return;
    dbus_message_set_no_reply(close.get(), TRUE);
    dbus_connection_send(c, close.get(), nullptr);
    dbus_connection_flush(c);
}

// The session bus as the environment names it now (libdbus's own lookup
// is made once a process), else the user's bus of systemd's usual place;
// none, rather than starting a bus of its own.
std::optional<std::string> session_bus_address() {
    if (const char* a = std::getenv("DBUS_SESSION_BUS_ADDRESS"); a && *a) return std::string(a);
    // With XDG_RUNTIME_DIR set to /run/user/1000 this gives unix:path=/run/user/1000/bus, provided
    // something exists at that path.
    if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && *run) {
        const std::string bus = std::string(run) + "/bus";
        if (access(bus.c_str(), F_OK) == 0) return "unix:path=" + bus;
    }
    return std::nullopt;
}

// Whether the bus starts the portal when it is called (a desktop whose
// portal has not run yet this session).
bool activatable(DBusConnection* c) {
    Message call(dbus_message_new_method_call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                              "ListActivatableNames"));
    if (!call) return false;
    Error error;
    // Blocks for at most k_call_timeout_ms; an error or a timeout counts as not activatable.
    Message reply(dbus_connection_send_with_reply_and_block(c, call.get(), PortalChooser::k_call_timeout_ms, error.get()));
    if (!reply) return false;
    char** names = nullptr;
    int count = 0;
    if (!dbus_message_get_args(reply.get(), error.get(), DBUS_TYPE_ARRAY, DBUS_TYPE_STRING, &names, &count, DBUS_TYPE_INVALID))
        return false;
    bool found = false;
    for (int i = 0; i < count && !found; ++i) found = std::string_view(names[i]) == PortalChooser::k_service;
    // The array belongs to the caller, so it is freed here, after the last comparison with its
    // strings.
    dbus_free_string_array(names);
    return found;
}

// The path in the rule limits the subscription to the answer of this one request.
std::string match_rule(const std::string& handle) {
    return "type='signal',interface='" + std::string(k_request) + "',member='Response',path='" + handle + "'";
}
}  // namespace

// Predicts the path of the request object from the caller's bus name and token: ":1.42" and
// "gleamwish3" give /org/freedesktop/portal/desktop/request/1_42/gleamwish3. The colon and dots
// have to go because object paths do not allow them.
std::string PortalChooser::request_path(const std::string& unique_name, const std::string& token) {
    std::string sender = unique_name.starts_with(':') ? unique_name.substr(1) : unique_name;
    for (char& c : sender)
        if (c == '.') c = '_';
    return std::string(k_path) + "/request/" + sender + "/" + token;
}

ChooserAnswer PortalChooser::ask(const FileQuestion& question, const std::atomic<bool>& stop) {
    Error error;
    // A connection of its own, closed at the end, so no other code's messages come to it.
    const std::optional<std::string> address = session_bus_address();
    if (!address) return {};
    Connection c(dbus_connection_open_private(address->c_str(), error.get()));
    if (!c) return {};
    // Losing the bus should end the question, not the game: with this flag on, libdbus exits the
    // process on a disconnect.
    dbus_connection_set_exit_on_disconnect(c.get(), FALSE);
    // Registering gives the connection its unique name, which request_path() needs below.
    if (!dbus_bus_register(c.get(), error.get())) return {};
    // The portal must either be running already or be one the bus can start on demand.
    if (!dbus_bus_name_has_owner(c.get(), k_service, error.get()) && !activatable(c.get())) return {};
    // The counter is shared by all calls and atomic, so questions asked from different threads
    // still get different tokens and paths.
    static std::atomic<unsigned> tokens{0};
    const std::string token = "gleamwish" + std::to_string(++tokens);
    // Listened for before the call, so that an answer quicker than the reply is not missed.
    std::string handle = request_path(dbus_bus_get_unique_name(c.get()), token);
    // With a null error libdbus does not wait for the bus to confirm the rule. The order still
    // holds, since messages on one connection leave in the order they were sent.
    dbus_bus_add_match(c.get(), match_rule(handle).c_str(), nullptr);
    Message call = question_message(question, token);
    if (!call) return {};
    // A Response that arrives during this wait stays in the connection's queue and is picked up by
    // the loop below.
    Message reply(dbus_connection_send_with_reply_and_block(c.get(), call.get(), k_call_timeout_ms, error.get()));
    if (!reply) return {ChooserAnswer::Kind::Unavailable, "", "The desktop portal has no file chooser (" + error.text() + ")"};
    // This will point into reply, which therefore has to stay alive while it is used.
    const char* returned = nullptr;
    if (!dbus_message_get_args(reply.get(), error.get(), DBUS_TYPE_OBJECT_PATH, &returned, DBUS_TYPE_INVALID))
        return {ChooserAnswer::Kind::Unavailable, "", "The desktop portal's file chooser answered in a form it should not"};
    if (handle != returned) {  // an older portal's own path
        handle = returned;
        dbus_bus_add_match(c.get(), match_rule(handle).c_str(), nullptr);
    }
    // A steady clock keeps the limit right when the system time is changed while the chooser is
    // open.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(m_answer_timeout_s);
    while (!stop && std::chrono::steady_clock::now() < give_up) {
        // Waits at most 100 ms for traffic, so a stop request is noticed within about a tenth of a
        // second. False means the connection is gone.
        if (!dbus_connection_read_write(c.get(), 100))
            return {ChooserAnswer::Kind::Cancelled, "", "The session bus went away while the file chooser was open"};
        // One read can bring in several messages, so the queue is emptied each time; whatever is
        // not this request's Response is dropped.
        while (Message m{dbus_connection_pop_message(c.get())}) {
            const char* path = dbus_message_get_path(m.get());
            if (dbus_message_is_signal(m.get(), k_request, "Response") && path && handle == path) return read_response(m.get());
        }
    }
    // Reached on a stop request and on a timeout alike; in both cases the chooser may still be on
    // the screen.
    close_request(c.get(), handle);
    // A stop came from the caller, so unlike the timeout it carries no message.
    if (stop) return {ChooserAnswer::Kind::Cancelled, "", ""};
    return {ChooserAnswer::Kind::Cancelled, "",
            "The desktop portal's file chooser gave no answer in " + std::to_string(m_answer_timeout_s) + " s; it was closed"};
}

}  // namespace gw
