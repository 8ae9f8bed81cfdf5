#ifndef HEAPPTR_TESTS_DEMO_PROCESS_H
#define HEAPPTR_TESTS_DEMO_PROCESS_H

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

// The demonstration program as a child process, with its standard input and
// output on pipes (or closed), its standard error on a pipe,
// and every wait bounded.
class DemoProcess
{
public:
    enum class Input
    {
        Pipe,
        Closed
    };
    enum class Output
    {
        Pipe,
        Closed
    };

    struct Exit
    {
        bool exited; // false: killed by a signal, or still running at the limit
        int status;  // the exit status when exited
    };

    explicit DemoProcess(const std::vector<std::string>& args = {}, Input input = Input::Pipe,
                         Output output = Output::Pipe);
    DemoProcess(const DemoProcess&) = delete;
    DemoProcess& operator=(const DemoProcess&) = delete;
    ~DemoProcess();

    void write(const std::string& text) const;
    void closeInput();
    // The reader goes away: the program's further output has nowhere to go.
    void closeOutput();

    // Reads until `lines` whole lines have arrived, the output ends, or the
    // limit passes; returns everything read.
    std::string readLines(int lines, std::chrono::milliseconds limit) const;
    // Everything that arrives before the output ends or the limit passes.
    std::string readToEnd(std::chrono::milliseconds limit) const;
    // Everything written to standard error before it ends or the limit passes.
    std::string readErrors(std::chrono::milliseconds limit) const;

    bool running();
    Exit wait(std::chrono::milliseconds limit);

private:
    pid_t m_pid = -1;
    int m_input = -1;
    int m_output = -1;
    int m_errors = -1;
    bool m_reaped = false;
    int m_status = 0;
};

// The program's whole run with `input` written to its standard input, which
// is then closed.
struct DemoRun
{
    std::string transcript;
    std::string errors;
    DemoProcess::Exit exit;
};
DemoRun runDemo(const std::string& input, const std::vector<std::string>& args = {},
                DemoProcess::Input inputMode = DemoProcess::Input::Pipe);

#endif
