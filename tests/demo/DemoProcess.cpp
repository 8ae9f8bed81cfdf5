#include "DemoProcess.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{

using Clock = std::chrono::steady_clock;

void check(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

int millisecondsLeft(Clock::time_point deadline)
{
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

} // namespace

DemoProcess::DemoProcess(const std::vector<std::string>& args, Input input, Output output)
{
    // The program may stop reading before all input is written.
    check(std::signal(SIGPIPE, SIG_IGN) != SIG_ERR, "signal");

    int in[2] = {-1, -1};
    int out[2] = {-1, -1};
    check(pipe2(in, O_CLOEXEC) == 0, "pipe");
    check(pipe2(out, O_CLOEXEC) == 0, "pipe");

    std::vector<std::string> words(1, HEAPPTR_DEMO_PATH);
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words)
        argv.push_back(&word[0]);
    argv.push_back(nullptr);

    m_pid = fork();
    check(m_pid >= 0, "fork");
    if (m_pid == 0)
    {
        // Only async-signal-safe calls from here to exec.
        if (input == Input::Pipe)
            dup2(in[0], STDIN_FILENO);
        else
            close(STDIN_FILENO);
        if (output == Output::Pipe)
            dup2(out[1], STDOUT_FILENO);
        else if (output == Output::FullDevice)
        {
            const int full = open("/dev/full", O_WRONLY);
            dup2(full, STDOUT_FILENO);
        }
        else
            close(STDOUT_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    m_input = in[1];
    m_output = out[0];
}

DemoProcess::~DemoProcess()
{
    if (!m_reaped)
    {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
    closeInput();
    if (m_output >= 0)
        close(m_output);
}

void DemoProcess::write(const std::string& text) const
{
    std::size_t done = 0;
    while (done < text.size())
    {
        const ssize_t n = ::write(m_input, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return; // the program has stopped reading
        done += static_cast<std::size_t>(n);
    }
}

void DemoProcess::closeInput()
{
    if (m_input >= 0)
        close(m_input);
    m_input = -1;
}

bool DemoProcess::readSome(std::string& into, std::chrono::milliseconds limit)
{
    pollfd ready = {m_output, POLLIN, 0};
    const int n = poll(&ready, 1, static_cast<int>(limit.count()));
    if (n <= 0)
        return true; // nothing yet
    char buffer[4096];
    const ssize_t got = read(m_output, buffer, sizeof buffer);
    if (got <= 0)
        return false;
    into.append(buffer, static_cast<std::size_t>(got));
    return true;
}

std::string DemoProcess::readLines(int lines, std::chrono::milliseconds limit)
{
    const Clock::time_point deadline = Clock::now() + limit;
    std::string text;
    while (std::count(text.begin(), text.end(), '\n') < lines && Clock::now() < deadline)
        if (!readSome(text, std::chrono::milliseconds(millisecondsLeft(deadline))))
            break;
    return text;
}

std::string DemoProcess::readToEnd(std::chrono::milliseconds limit)
{
    return readLines(std::numeric_limits<int>::max(), limit);
}

bool DemoProcess::running()
{
    if (m_reaped)
        return false;
    const pid_t done = waitpid(m_pid, &m_status, WNOHANG);
    m_reaped = done == m_pid;
    return !m_reaped;
}

DemoProcess::Exit DemoProcess::wait(std::chrono::milliseconds limit)
{
    const Clock::time_point deadline = Clock::now() + limit;
    while (running() && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (!m_reaped || !WIFEXITED(m_status))
        return Exit{false, -1};
    return Exit{true, WEXITSTATUS(m_status)};
}

DemoRun runDemo(const std::string& input, const std::vector<std::string>& args,
                DemoProcess::Input inputMode)
{
    DemoProcess demo(args, inputMode);
    demo.write(input);
    demo.closeInput();
    DemoRun run;
    run.transcript = demo.readToEnd(std::chrono::seconds(20));
    run.exit = demo.wait(std::chrono::seconds(20));
    return run;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
