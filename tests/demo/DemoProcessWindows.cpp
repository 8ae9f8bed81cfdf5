// Windows has no pipes, fork or signals of the kind the harness drives the
// program with, so every test that starts it skips there, and these members
// are never reached. The demo's own checks on Windows run from CheckDemo.cmake.
// Compiled for Windows only. The guard is for clang-tidy on the host, which
// reads this file with Linux flags and would flag the fields only the POSIX
// harness uses.
#ifdef _WIN32

#include "DemoProcess.h"

#include <stdexcept>

namespace
{

[[noreturn]] void unavailable()
{
    throw std::logic_error("the demo process harness needs POSIX processes");
}

} // namespace

DemoProcess::DemoProcess(const std::vector<std::string>&, Input, Output)
{
    unavailable();
}

DemoProcess::~DemoProcess() {}

void DemoProcess::write(const std::string&) const
{
    unavailable();
}

void DemoProcess::closeInput()
{
    unavailable();
}

void DemoProcess::closeOutput()
{
    unavailable();
}

std::string DemoProcess::readLines(int, std::chrono::milliseconds) const
{
    unavailable();
}

std::string DemoProcess::readToEnd(std::chrono::milliseconds) const
{
    unavailable();
}

std::string DemoProcess::readErrors(std::chrono::milliseconds) const
{
    unavailable();
}

bool DemoProcess::running()
{
    unavailable();
}

DemoProcess::Exit DemoProcess::wait(std::chrono::milliseconds)
{
    unavailable();
}

DemoRun runDemo(const std::string&, const std::vector<std::string>&, DemoProcess::Input)
{
    unavailable();
}

#endif
