// A chooser program, zenity or kdialog, started without a shell with the
// question's arguments for it; what it prints is the path. Not there when
// the program cannot be started.
#pragma once
#include <mutex>
#include <sys/types.h>

#include "platform/sdl/desktop_chooser.hpp"

namespace gw {

class ProgramChooser : public DesktopChooser {
public:
    enum class Program { Zenity, Kdialog };
    explicit ProgramChooser(Program program) : m_program(program) {}
    ChooserAnswer ask(const FileQuestion& question, const std::atomic<bool>& stop) override;
    void interrupt() override;

private:
    Program m_program;
    std::mutex m_mutex;
    pid_t m_child = 0;  // the program running now, so that a quit can end it
};

}  // namespace gw
