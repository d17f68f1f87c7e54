// The desktop portal's file chooser against a portal of the test's own on
// a session bus of its own (dbus-daemon): the question it gets, its
// answers (a file, a cancel, an address that is no local file, none at
// all until the chooser gives up), and no portal or no bus at all.
#include <gtest/gtest.h>

#include <dbus/dbus.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/portal_chooser.hpp"

// The tests run PortalChooser::ask on the test's own thread while a FakePortal answers from a
// second thread, both connected to a dbus-daemon that PrivateBus spawned. The chooser is handed no
// address, so the environment variable set by PrivateBus is what leads it to that bus. The bus has
// to be built before the portal, which connects to its address, and scope order then takes the
// portal down first. What the portal was told to answer is fixed before its thread starts; what it
// heard comes back as a copy taken under a mutex.
extern char** environ;

namespace gw {
namespace {

// A session bus of the test's, its address in DBUS_SESSION_BUS_ADDRESS
// while it runs. It starts only the services of its own folder (none, or
// a portal that cannot start), never the machine's.
class PrivateBus {
public:
    // A failed start does not throw: the address stays empty, which the tests assert on before
    // going further. The folder is named by process id, so test processes running side by side
    // keep apart, but two buses alive at once in one process would share it.
    explicit PrivateBus(bool failing_portal_service = false)
        : m_dir(std::filesystem::temp_directory_path() / ("gleamwish-bus-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(m_dir / "services");
        // With this service file the bus tries to start a portal when one is called for;
        // /bin/false exits at once without taking the name, so the start fails.
        if (failing_portal_service)
            std::ofstream(m_dir / "services" / "portal.service")
                << "[D-BUS Service]\nName=" << PortalChooser::k_service << "\nExec=/bin/false\n";
        std::ofstream(m_dir / "bus.conf")
            << "<busconfig><type>session</type><listen>unix:tmpdir=" << m_dir.string() << "</listen>"
            << "<auth>EXTERNAL</auth><servicedir>" << (m_dir / "services").string() << "</servicedir>"
            << "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
            << "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n";
        // Kept as an optional so that the destructor can tell a variable that was unset from one
        // that was set but empty.
        if (const char* v = std::getenv("DBUS_SESSION_BUS_ADDRESS")) m_saved = v;
        int out[2];
        if (pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::string config = "--config-file=" + (m_dir / "bus.conf").string();
        // --nofork keeps m_pid the daemon's own process, the one the destructor signals and waits
        // for. The address is printed on descriptor 1, which the file actions have made the pipe's
        // write end.
        char* argv[] = {const_cast<char*>("dbus-daemon"), config.data(), const_cast<char*>("--nofork"),
                        const_cast<char*>("--print-address=1"), nullptr};
        const int spawned = posix_spawnp(&m_pid, "dbus-daemon", &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent must let go of its write end, or the read loop below would wait forever if
        // the daemon died without printing a line.
        close(out[1]);
        // posix_spawnp returns its error instead of setting errno. The pid is put back to 0 so
        // that the destructor signals nothing.
        if (spawned != 0) {
            m_pid = 0;
            close(out[0]);
            return;
        }
        // Reading up to the newline also serves as the wait for the daemon to come up, since it
        // prints its address once it is listening.
        char c;
        while (read(out[0], &c, 1) == 1 && c != '\n') m_address += c;
        close(out[0]);
        ::setenv("DBUS_SESSION_BUS_ADDRESS", m_address.c_str(), 1);
    }
    // The daemon is waited for before its folder is removed, which also leaves no zombie behind.
    // The variable is restored even if the daemon did not start.
    ~PrivateBus() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_saved)
            ::setenv("DBUS_SESSION_BUS_ADDRESS", m_saved->c_str(), 1);
        else
            ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        std::filesystem::remove_all(m_dir);
    }
    const std::string& address() const { return m_address; }

private:
    std::filesystem::path m_dir;
    pid_t m_pid = 0;
    std::string m_address;
    std::optional<std::string> m_saved;
};

// The portal: owns its name, answers OpenFile and SaveFile with the
// request's path and then (unless told to stay silent) its Response.
class FakePortal {
public:
    // The code becomes the first argument of Response. In the cases below 0 goes with a given
    // file, while 1 and 2 both have to come out as Cancelled.
    struct Told {
        dbus_uint32_t code = 0;
        std::string uri;  // "": no "uris" in the results
        bool silent = false;
    };
    struct Heard {
        std::string method, title, token, current_name;
        std::vector<std::string> patterns;
        bool closed = false;
    };

    // A private connection can be closed by this object without touching one that libdbus shares
    // within the process. Opened by address it is not yet known to the bus, so it must register
    // before it can ask for a name. Without queueing, a name already taken leaves m_owned false
    // and no thread is started.
    FakePortal(const std::string& address, Told told) : m_told(std::move(told)) {
        DBusError e;
        dbus_error_init(&e);
        m_c = dbus_connection_open_private(address.c_str(), &e);
        if (m_c && dbus_bus_register(m_c, &e))
            m_owned = dbus_bus_request_name(m_c, PortalChooser::k_service, DBUS_NAME_FLAG_DO_NOT_QUEUE, &e) ==
                      DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER;
        dbus_error_free(&e);
        if (m_owned) m_thread = std::thread([this] { serve(); });
    }
    // The thread uses m_c until it is joined, so the connection is closed after that. The loop
    // waits at most 20 ms at a time, which bounds how long the join takes when the bus is quiet.
    ~FakePortal() {
        m_stop = true;
        if (m_thread.joinable()) m_thread.join();
        if (m_c) {
            dbus_connection_close(m_c);
            dbus_connection_unref(m_c);
        }
    }
    bool owned() const { return m_owned; }
    Heard heard() {
        std::lock_guard lock(m_mutex);
        return m_heard;
    }

private:
    // Gives "" for an argument of another type and does not advance the iterator. The returned
    // string is a copy, as the pointer belongs to the message.
    static std::string read_string(DBusMessageIter& it) {
        const char* s = "";
        if (dbus_message_iter_get_arg_type(&it) == DBUS_TYPE_STRING) dbus_message_iter_get_basic(&it, &s);
        return s;
    }

    // Walks the call's arguments in order: parent window, title, then the options as a dictionary
    // of string to variant. The mutex is held until it returns, so it must not call heard(), which
    // takes the same one.
    void read_question(DBusMessage* m) {
        std::lock_guard lock(m_mutex);
        m_heard.method = dbus_message_get_member(m);
        DBusMessageIter args, dict;
        dbus_message_iter_init(m, &args);
        dbus_message_iter_next(&args);  // the parent window
        m_heard.title = read_string(args);
        dbus_message_iter_next(&args);
        dbus_message_iter_recurse(&args, &dict);
        for (; dbus_message_iter_get_arg_type(&dict) == DBUS_TYPE_DICT_ENTRY; dbus_message_iter_next(&dict)) {
            DBusMessageIter entry, value;
            dbus_message_iter_recurse(&dict, &entry);
            const std::string key = read_string(entry);
            dbus_message_iter_next(&entry);
            dbus_message_iter_recurse(&entry, &value);
            if (key == "handle_token") m_heard.token = read_string(value);
            if (key == "current_name") m_heard.current_name = read_string(value);
            if (key == "filters") {  // a(sa(us)): each filter's rules' patterns
                DBusMessageIter filters, filter, rules, rule;
                dbus_message_iter_recurse(&value, &filters);
                // Steps into the first filter and past its name to the rules. A rule is a kind and
                // a pattern; the kind is skipped, so globs and MIME types land in one list in the
                // order sent.
                dbus_message_iter_recurse(&filters, &filter);
                dbus_message_iter_next(&filter);
                dbus_message_iter_recurse(&filter, &rules);
                for (; dbus_message_iter_get_arg_type(&rules) == DBUS_TYPE_STRUCT; dbus_message_iter_next(&rules)) {
                    dbus_message_iter_recurse(&rules, &rule);
                    dbus_message_iter_next(&rule);
                    m_heard.patterns.push_back(read_string(rule));
                }
            }
        }
    }

    // The results dictionary is opened and closed even with no uri, so the signal has the same
    // signature either way. Containers are closed from the innermost outwards, as libdbus
    // requires.
    void respond(const std::string& path) {
        DBusMessage* s = dbus_message_new_signal(path.c_str(), "org.freedesktop.portal.Request", "Response");
        DBusMessageIter args, dict, entry, variant, uris;
        dbus_message_iter_init_append(s, &args);
        dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &m_told.code);
        dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &dict);
        if (!m_told.uri.empty()) {
            const char* key = "uris";
            const char* uri = m_told.uri.c_str();
            dbus_message_iter_open_container(&dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
            dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
            dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "as", &variant);
            dbus_message_iter_open_container(&variant, DBUS_TYPE_ARRAY, "s", &uris);
            dbus_message_iter_append_basic(&uris, DBUS_TYPE_STRING, &uri);
            dbus_message_iter_close_container(&variant, &uris);
            dbus_message_iter_close_container(&entry, &variant);
            dbus_message_iter_close_container(&dict, &entry);
        }
        dbus_message_iter_close_container(&args, &dict);
        dbus_connection_send(m_c, s, nullptr);
        dbus_message_unref(s);
    }

    // Ends when told to stop or when the connection is lost. Each wakeup drains the whole queue,
    // because one read can bring in several messages.
    void serve() {
        while (!m_stop && dbus_connection_read_write(m_c, 20)) {
            while (DBusMessage* m = dbus_connection_pop_message(m_c)) {
                if (dbus_message_is_method_call(m, "org.freedesktop.portal.FileChooser", "OpenFile") ||
                    dbus_message_is_method_call(m, "org.freedesktop.portal.FileChooser", "SaveFile")) {
                    read_question(m);
                    // heard() locks again, which works because read_question has already released
                    // the mutex. The path is built with the chooser's own function from the
                    // caller's bus name and its token, so both sides name the same request.
                    const std::string path = PortalChooser::request_path(dbus_message_get_sender(m), heard().token);
                    DBusMessage* reply = dbus_message_new_method_return(m);
                    const char* p = path.c_str();
                    dbus_message_append_args(reply, DBUS_TYPE_OBJECT_PATH, &p, DBUS_TYPE_INVALID);
                    dbus_connection_send(m_c, reply, nullptr);
                    dbus_message_unref(reply);
                    // Sent after the reply on the same connection, so the caller receives the
                    // request's path first and the Response second.
                    if (!m_told.silent) respond(path);
                } else if (dbus_message_is_method_call(m, "org.freedesktop.portal.Request", "Close")) {
                    std::lock_guard lock(m_mutex);
                    m_heard.closed = true;
                }
                dbus_message_unref(m);
            }
            // Pushes out what was queued in this round before the loop checks m_stop again.
            dbus_connection_flush(m_c);
        }
    }

    Told m_told;
    DBusConnection* m_c = nullptr;
    bool m_owned = false;
    std::atomic<bool> m_stop{false};
    // Guards m_heard, written by the serving thread and read by the test. m_told needs no lock,
    // being set before the thread starts and just read afterwards.
    std::mutex m_mutex;
    Heard m_heard;
    std::thread m_thread;
};

FileQuestion picture_question() {
    FileQuestion q;
    q.title = "Choose a picture";
    q.filter_name = "Pictures";
    q.globs = {"*.png", "*.jpg"};
    q.mime_types = {"image/png"};
    return q;
}

// The file cases also check decoding: "My%20Pictures" in the uri must come back as "My Pictures"
// in the path.
TEST(PortalChooser, AsksThePortalAndReadsItsAnswer) {
    using K = ChooserAnswer::Kind;
    const struct {
        const char* name;
        FakePortal::Told told;
        bool saving;
        K kind;
        const char* path;
        const char* note;  // a part of the log line, or ""
    } cases[] = {
        {"a file", {0, "file:///home/p/My%20Pictures/cat.png"}, false, K::Chosen, "/home/p/My Pictures/cat.png", ""},
        {"a file to write", {0, "file:///home/p/gleamwish-progress.json"}, true, K::Chosen, "/home/p/gleamwish-progress.json",
         ""},
        {"cancelled", {1, ""}, false, K::Cancelled, "", ""},
        {"closed otherwise", {2, ""}, false, K::Cancelled, "", ""},
        {"no local file", {0, "sftp://example.org/cat.png"}, false, K::Cancelled, "", "no local file"},
        {"no uris", {0, ""}, false, K::Cancelled, "", "gave no file"},
    };
    const PrivateBus bus;
    ASSERT_FALSE(bus.address().empty()) << "dbus-daemon did not start (scripts/setup installs it)";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new portal for each case, so nothing heard in an earlier one can satisfy the checks.
        FakePortal portal(bus.address(), c.told);
        ASSERT_TRUE(portal.owned());
        FileQuestion q = picture_question();
        q.saving = c.saving;
        // Set when opening too, to show that the name is sent on just when saving: current_name is
        // expected empty for OpenFile.
        q.suggested_name = "gleamwish-progress.json";
        const std::atomic<bool> stop{false};
        const ChooserAnswer answer = PortalChooser().ask(q, stop);
        EXPECT_EQ(answer.kind, c.kind) << answer.note;
        EXPECT_EQ(answer.path, c.path);
        if (*c.note)
            EXPECT_NE(answer.note.find(c.note), std::string::npos) << answer.note;
        else
            EXPECT_EQ(answer.note, "");
        const FakePortal::Heard heard = portal.heard();
        EXPECT_EQ(heard.method, c.saving ? "SaveFile" : "OpenFile");
        EXPECT_EQ(heard.title, "Choose a picture");
        EXPECT_FALSE(heard.token.empty());
        EXPECT_EQ(heard.current_name, c.saving ? "gleamwish-progress.json" : "");
        EXPECT_EQ(heard.patterns, (std::vector<std::string>{"*.png", "*.jpg", "image/png"}));
    }
}

TEST(PortalChooser, APortalThatNeverAnswersIsClosedAfterTheWait) {
    const PrivateBus bus;
    ASSERT_FALSE(bus.address().empty());
    // Silent still means the call gets its reply with the request's path; what is held back is the
    // Response.
    FakePortal portal(bus.address(), {0, "", true});
    ASSERT_TRUE(portal.owned());
    const std::atomic<bool> stop{false};
    const ChooserAnswer answer = PortalChooser(1).ask(picture_question(), stop);
    EXPECT_EQ(answer.kind, ChooserAnswer::Kind::Cancelled);
    EXPECT_NE(answer.note.find("gave no answer in 1 s"), std::string::npos) << answer.note;
    // Close reaches the portal's thread on its own time, perhaps after ask has returned, so it is
    // polled for up to 100 times 10 ms, about a second.
    for (int i = 0; i < 100 && !portal.heard().closed; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(portal.heard().closed) << "the request is closed";
}

TEST(PortalChooser, IsNotThereWithoutAPortalOrABusOrWhenItCannotStart) {
    const std::atomic<bool> stop{false};
    {
        // The braces end this bus before the next one starts, as both would use the same folder
        // and variable.
        const PrivateBus bus;  // a bus, but no portal on it
        ASSERT_FALSE(bus.address().empty());
        EXPECT_EQ(PortalChooser().ask(picture_question(), stop).kind, ChooserAnswer::Kind::Unavailable);
    }
    {
        const PrivateBus bus(true);  // a portal the bus would start, but it fails to
        ASSERT_FALSE(bus.address().empty());
        const ChooserAnswer answer = PortalChooser().ask(picture_question(), stop);
        EXPECT_EQ(answer.kind, ChooserAnswer::Kind::Unavailable);
        EXPECT_NE(answer.note.find("has no file chooser"), std::string::npos) << answer.note;
    }
    // Copied into a string because setenv may invalidate the pointer getenv gave. An empty value
    // is treated like an unset one and ends up unset.
    const std::string saved = std::getenv("DBUS_SESSION_BUS_ADDRESS") ? std::getenv("DBUS_SESSION_BUS_ADDRESS") : "";
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/gleamwish-bus", 1);
    EXPECT_EQ(PortalChooser().ask(picture_question(), stop).kind, ChooserAnswer::Kind::Unavailable);
    if (saved.empty())
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    else
        ::setenv("DBUS_SESSION_BUS_ADDRESS", saved.c_str(), 1);
}

}  // namespace
}  // namespace gw
