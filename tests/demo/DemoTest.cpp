// The demonstration program as only a live pipe shows it: the pause at the
// prompt, and a transcript lost to an output that closes or a reader that
// leaves, with every wait bounded. Its transcript whatever the input, and its
// status on a full device, are CheckDemo.cmake's, on every platform.
#include "DemoProcess.h"

#include "CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

using std::chrono::milliseconds;

const milliseconds kPatience(10000); // long enough for a loaded sanitizer build
const milliseconds kQuiet(300);      // how long a waiting program must stay silent

std::string golden()
{
    return readFile(HEAPPTR_GOLDEN_TRANSCRIPT);
}

// The golden transcript split at the pause: the prompt is its one empty line
// and the line after it; the program prints everything to the prompt's end,
// then waits, then prints the rest.
struct Pause
{
    std::string before;
    int linesBefore;
    std::string after;
};

Pause goldenPause()
{
    const std::string all = golden();
    const std::size_t empty = all.find("\n\n");
    if (empty == std::string::npos || all.find("\n\n", empty + 1) != std::string::npos)
        throw std::runtime_error("the golden transcript must hold one empty line, the prompt's");
    const std::size_t end = all.find('\n', empty + 2);
    if (end == std::string::npos || end + 1 == all.size())
        throw std::runtime_error("the golden transcript must go on after the prompt");
    const std::string before = all.substr(0, end + 1);
    return Pause{before, static_cast<int>(std::count(before.begin(), before.end(), '\n')),
                 all.substr(end + 1)};
}

TEST(GoldenTranscript, HasOnePromptWithLinesAfterIt)
{
    EXPECT_NO_THROW(goldenPause());
}

TEST(ClosedInput, EndsThePauseAndLeavesTheTranscript)
{
    const DemoRun run = runDemo("", {}, DemoProcess::Input::Closed);
    EXPECT_EQ(run.transcript, golden());
    EXPECT_TRUE(run.exit.exited) << "the program did not end normally";
    EXPECT_EQ(run.exit.status, 0);
    EXPECT_EQ(run.errors, "");
}

struct PauseCase
{
    const char* name;
    std::string typed;
    bool thenClose; // end of input after what was typed
    bool ends;      // whether that ends the pause
};

class PauseTest : public ::testing::TestWithParam<PauseCase>
{
};

TEST_P(PauseTest, WaitsAfterThePromptForOneLine)
{
    const PauseCase& c = GetParam();
    const Pause pause = goldenPause();
    DemoProcess demo;

    EXPECT_EQ(demo.readLines(pause.linesBefore, kPatience), pause.before);
    EXPECT_EQ(demo.readToEnd(kQuiet), "") << "the program did not wait";
    ASSERT_TRUE(demo.running());

    demo.write(c.typed);
    if (c.thenClose)
        demo.closeInput();
    if (!c.ends)
    {
        EXPECT_EQ(demo.readToEnd(kQuiet), "") << "the pause ended early";
        EXPECT_TRUE(demo.running());
        demo.closeInput();
    }
    EXPECT_EQ(demo.readToEnd(kPatience), pause.after);
    const DemoProcess::Exit exit = demo.wait(kPatience);
    EXPECT_TRUE(exit.exited);
    EXPECT_EQ(exit.status, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Input, PauseTest,
    ::testing::Values(PauseCase{"EmptyLineEndsIt", "\n", false, true},
                      PauseCase{"TypedLineEndsIt", "hello there\n", false, true},
                      // The reader stops after 48 characters only once it sees a 49th.
                      PauseCase{"FortyEightCharactersDoNot", std::string(48, 'k'), false, false},
                      PauseCase{"AFortyNinthEndsItWithoutANewline", std::string(49, 'k'), false,
                                true},
                      PauseCase{"EndOfInputEndsIt", "", true, true},
                      PauseCase{"PartialLineThenEndOfInputEndsIt", "abc", true, true}),
    CaseName());

const char* const kLostTranscript =
    "heapptr_demo: could not write the transcript to standard output\n";

struct LostTranscriptCase
{
    const char* name;
    DemoProcess::Output output;
    bool readerLeavesAfterPrompt; // then the lines after the pause are all that is lost
};

class LostTranscriptTest : public ::testing::TestWithParam<LostTranscriptCase>
{
};

TEST_P(LostTranscriptTest, ExitsWithStatusOneAndSaysWhy)
{
    const LostTranscriptCase& c = GetParam();
    DemoProcess demo(
        {}, c.readerLeavesAfterPrompt ? DemoProcess::Input::Pipe : DemoProcess::Input::Closed,
        c.output);
    if (c.readerLeavesAfterPrompt)
    {
        const Pause pause = goldenPause();
        ASSERT_EQ(demo.readLines(pause.linesBefore, kPatience), pause.before);
        demo.closeOutput();
        demo.write("\n");
    }
    const DemoProcess::Exit exit = demo.wait(kPatience);
    ASSERT_TRUE(exit.exited) << "the program crashed or hung";
    EXPECT_EQ(exit.status, 1);
    EXPECT_EQ(demo.readErrors(kPatience), kLostTranscript);
}

INSTANTIATE_TEST_SUITE_P(Outputs, LostTranscriptTest,
                         ::testing::Values(LostTranscriptCase{"ClosedOutput",
                                                              DemoProcess::Output::Closed, false},
                                           LostTranscriptCase{"ReaderGoneAfterThePrompt",
                                                              DemoProcess::Output::Pipe, true}),
                         CaseName());

} // namespace
