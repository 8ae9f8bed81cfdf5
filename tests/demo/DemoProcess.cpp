/*
 * Starts the demo program with fork and exec, feeds and reads it through pipes, and reports how it
 * ended. The constructor leaves the parent with one end of each pipe; reads go through poll
 * against a steady-clock deadline. running() is where an exit status is collected, and wait() and
 * the destructor both rely on the m_reaped flag it sets. runDemo() strings these together: write,
 * close input, drain output, wait, read errors.
 */
#include "DemoProcess.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <poll.h>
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

// Never negative, since poll takes a negative timeout as no limit. Part milliseconds are cut off:
// 0.7 ms left gives 0, a poll that returns at once.
int millisecondsLeft(Clock::time_point deadline)
{
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// In the child, where a failure can only end it: the tests then see status 127.
void redirect(int from, int to)
{
    if (dup2(from, to) < 0)
        _exit(127);
}

// Reads once, waiting at most `limit`; false at the end of the stream.
bool readSome(int fd, std::string& into, std::chrono::milliseconds limit)
{
    // closeOnce() leaves -1 behind, so reading a closed stream counts as its end.
    if (fd < 0)
        return false;
    pollfd ready = {fd, POLLIN, 0};
    const int n = poll(&ready, 1, static_cast<int>(limit.count()));
    if (n == 0 || (n < 0 && errno == EINTR))
        return true; // nothing yet
    check(n > 0, "poll");
    char buffer[4096];
    ssize_t got = 0;
    do
        got = read(fd, buffer, sizeof buffer);
    while (got < 0 && errno == EINTR);
    check(got >= 0, "read");
    // A hang-up also makes poll return above 0; read then gives 0 bytes, the end of the stream.
    if (got == 0)
        return false;
    into.append(buffer, static_cast<std::size_t>(got));
    return true;
}

// May return more than `lines` lines, because each read takes whatever has arrived, up to 4096
// bytes. A limit of 0 reads nothing.
std::string readLinesFrom(int fd, int lines, std::chrono::milliseconds limit)
{
    const Clock::time_point deadline = Clock::now() + limit;
    std::string text;
    while (std::count(text.begin(), text.end(), '\n') < lines && Clock::now() < deadline)
        if (!readSome(fd, text, std::chrono::milliseconds(millisecondsLeft(deadline))))
            break;
    return text;
}

void closeOnce(int& fd)
{
    if (fd >= 0)
        close(fd);
    fd = -1;
}

} // namespace

DemoProcess::DemoProcess(const std::vector<std::string>& args, Input input, Output output)
{
    // The program may stop reading before all input is written. The child
    // inherits this too: output to a reader that went away fails with EPIPE
    // instead of killing it, so the program's own status can be seen.
    check(std::signal(SIGPIPE, SIG_IGN) != SIG_ERR, "signal");

    int in[2] = {-1, -1};
    int out[2] = {-1, -1};
    int err[2] = {-1, -1};
    // Close-on-exec keeps the child from holding in[1], with which it would never see the end of
    // its own input. The copies dup2 makes lack the flag and survive exec.
    check(pipe2(in, O_CLOEXEC) == 0, "pipe");
    check(pipe2(out, O_CLOEXEC) == 0, "pipe");
    check(pipe2(err, O_CLOEXEC) == 0, "pipe");

    // Built before fork, since allocating is not async-signal-safe. argv points into these
    // strings, so `words` must stay unchanged until exec.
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
        redirect(err[1], STDERR_FILENO);
        if (output == Output::Pipe)
            redirect(out[1], STDOUT_FILENO);
        else
            close(STDOUT_FILENO);
        if (input == Input::Pipe)
            redirect(in[0], STDIN_FILENO);
        else
            close(STDIN_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    // While the parent held out[1] or err[1] itself, reading would never reach an end of stream.
    close(in[0]);
    close(out[1]);
    close(err[1]);
    m_input = in[1];
    m_output = out[0];
    m_errors = err[0];
}

DemoProcess::~DemoProcess()
{
    // A pid of 0 or -1 would signal a whole process group, or every process
    // this one may signal.
    if (m_pid > 0 && !m_reaped)
    {
        // An ended but unreaped child still owns its pid, so this cannot hit another process.
        // SIGKILL cannot be caught, so the blocking waitpid returns.
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
    closeOnce(m_input);
    closeOnce(m_output);
    closeOnce(m_errors);
}

void DemoProcess::write(const std::string& text) const
{
    std::size_t done = 0;
    while (done < text.size())
    {
        const ssize_t n = ::write(m_input, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EPIPE)
            return; // the program has stopped reading
        check(n >= 0, "write");
        done += static_cast<std::size_t>(n);
    }
}

void DemoProcess::closeInput()
{
    closeOnce(m_input);
}

void DemoProcess::closeOutput()
{
    closeOnce(m_output);
}

std::string DemoProcess::readLines(int lines, std::chrono::milliseconds limit) const
{
    return readLinesFrom(m_output, lines, limit);
}

std::string DemoProcess::readToEnd(std::chrono::milliseconds limit) const
{
    return readLinesFrom(m_output, std::numeric_limits<int>::max(), limit);
}

std::string DemoProcess::readErrors(std::chrono::milliseconds limit) const
{
    return readLinesFrom(m_errors, std::numeric_limits<int>::max(), limit);
}

bool DemoProcess::running()
{
    if (m_reaped || m_pid <= 0)
        return false;
    pid_t done = 0;
    do
        done = waitpid(m_pid, &m_status, WNOHANG);
    while (done < 0 && errno == EINTR);
    check(done >= 0, "waitpid");
    // With WNOHANG, 0 means still running. Once reaped, the pid may be reused, so it must not be
    // waited for or signalled again.
    m_reaped = done == m_pid;
    return !m_reaped;
}

// Checks at least once, even with a limit of 0. Running out of time does not kill the program; the
// destructor does. A failed exec shows as {true, 127}, a death by signal as {false, -1}.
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
    // Drained before waiting: a program blocked on a full output pipe would not exit. Each of the
    // three steps has its own 20 seconds.
    run.transcript = demo.readToEnd(std::chrono::seconds(20));
    run.exit = demo.wait(std::chrono::seconds(20));
    run.errors = demo.readErrors(std::chrono::seconds(20));
    return run;
}
