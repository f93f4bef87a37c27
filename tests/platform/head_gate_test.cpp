// What the save service's gate makes of a head as it comes: it waits for the end of the headers,
// refuses a NUL or a length that is no plain number, and passes the rest on untouched.
#include "platform/head_gate.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;
using platform::HeadGate;
using Verdict = HeadGate::Verdict;
using Progress = platform::PeerRoster::Progress;

TEST(HeadGateTest, WaitsForTheWholeHeadThenRefusesWhatWouldReadTwoWaysAndPassesTheRest) {
    struct Case {
        const char* name;
        std::string bytes;
        Verdict verdict;
        Progress progress;
    };
    const std::string line = "POST /api/player/L1 HTTP/1.1\r\n";
    const std::vector<Case> cases = {
        {"nothing yet", "", Verdict::Wait, Progress::Connected},
        {"part of the request line", "POST /api/pl", Verdict::Wait, Progress::Connected},
        {"the request line", line, Verdict::Wait, Progress::RequestLine},
        {"headers still coming", line + "Host: a\r\nContent-Le", Verdict::Wait, Progress::RequestLine},
        {"a whole head", line + "Host: a\r\nContent-Length: 7\r\n\r\n", Verdict::Pass, Progress::Headers},
        {"lines ended by LF alone", "GET / HTTP/1.1\nHost: a\n\n", Verdict::Pass, Progress::Headers},
        {"empty lines before the request", "\r\n\r\n" + line + "Host: a\r\n", Verdict::Wait, Progress::RequestLine},
        {"a length with blanks around it", line + "Content-Length: \t7 \r\n\r\n", Verdict::Pass, Progress::Headers},
        {"a NUL or a bad length in the body", line + "Content-Length: 30\r\n\r\n\0Content-Length: x\r\n"s,
         Verdict::Pass, Progress::Headers},
        {"a NUL before the head is whole", line + "X: a\0"s, Verdict::Refuse, Progress::RequestLine},
        {"a NUL in the request line", "GET /\0 HTTP/1.1\r\n\r\n"s, Verdict::Refuse, Progress::RequestLine},
        {"a length that is a sign and digits", line + "content-LENGTH: -8\r\n\r\n", Verdict::Refuse, Progress::Headers},
        {"a length named with a space before the colon", line + "Content-Length : 8x\r\n\r\n", Verdict::Refuse,
         Progress::Headers},
        {"a length of nineteen digits", line + "Content-Length: 1000000000000000000\r\n\r\n", Verdict::Refuse,
         Progress::Headers},
        {"an empty length", line + "Content-Length:\r\n\r\n", Verdict::Refuse, Progress::Headers},
    };
    for (const Case& c : cases) {
        const HeadGate::Look look = HeadGate::Judge(c.bytes, 1024);
        EXPECT_EQ(look.verdict, c.verdict) << c.name;
        EXPECT_EQ(look.progress, c.progress) << c.name;
        EXPECT_EQ(look.why.empty(), c.verdict != Verdict::Refuse) << c.name;
    }

    // A head that fills what may be looked at without ending goes on, to be refused as too large;
    // only the part looked at is judged.
    const std::string flood = line + std::string(2000, 'x');
    EXPECT_EQ(HeadGate::Judge(flood, 1024).verdict, Verdict::Pass);
    EXPECT_EQ(HeadGate::Judge(flood.substr(0, 1000), 1024).verdict, Verdict::Wait);
    EXPECT_EQ(HeadGate::Judge(flood + "\0"s, 1024).verdict, Verdict::Pass);
}

}  // namespace
