// What the save service's gate makes of a head as it comes: it waits for the end of the headers,
// refuses what libmicrohttpd would read otherwise, and passes the rest on untouched.
#include "platform/head_gate.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;
using platform::HeadGate;
using Verdict = HeadGate::Verdict;
using Progress = platform::PeerRoster::Progress;

// Each case gives Judge all the bytes received so far, as one string, and checks both what to do
// with them and how far the request has come. No socket is involved.
TEST(HeadGateTest, WaitsForTheWholeHeadThenRefusesWhatWouldReadTwoWaysAndPassesTheRest) {
    struct Case {
        const char* name;
        // A std::string can hold NUL bytes, but a plain literal converted to one stops at the
        // first; the cases with a NUL therefore use the s suffix, which keeps the full length.
        std::string bytes;
        Verdict verdict;
        // Checked apart from the verdict, because a refusal can come at different points: a NUL
        // after the request line is refused while the progress is still RequestLine, a bad length
        // once the blank line has brought it to Headers.
        Progress progress;
    };
    // Ends with its own CRLF, so whatever a case appends begins as the first header.
    const std::string line = "POST /api/player/L1 HTTP/1.1\r\n";
    // Some neighbours mark a border. A trailing CR waits because an LF may follow, but CR and X is
    // refused. Blank lines ahead of the request do not end a head. A NUL counts before the blank
    // line and not in the body after it. The nineteen-digit length is refused though it would fit
    // a signed 64-bit integer.
    const std::vector<Case> cases = {
        {"nothing yet", "", Verdict::Wait, Progress::Connected},
        {"part of the request line", "POST /api/pl", Verdict::Wait, Progress::Connected},
        {"the request line", line, Verdict::Wait, Progress::RequestLine},
        {"headers still coming", line + "Host: a\r\nContent-Le", Verdict::Wait, Progress::RequestLine},
        {"a whole head", line + "Host: a\r\nContent-Length: 7\r\n\r\n", Verdict::Pass, Progress::Headers},
        {"lines ended by LF alone", "GET / HTTP/1.1\nHost: a\n\n", Verdict::Pass, Progress::Headers},
        {"empty lines before the request", "\r\n\r\n" + line + "Host: a\r\n", Verdict::Wait, Progress::RequestLine},
        {"a length with blanks before it", line + "Content-Length: \t7\r\n\r\n", Verdict::Pass, Progress::Headers},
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
        // What libmicrohttpd reads otherwise, answers twice or leaves unanswered is refused at once.
        {"a length with a blank after it", line + "Content-Length: 7 \r\n\r\n", Verdict::Refuse, Progress::Headers},
        {"a length between tabs", line + "Content-Length:\t7\t\r\n\r\n", Verdict::Refuse, Progress::Headers},
        {"a CR alone before the blank line", line + "Host: a\r\n\r\r\n", Verdict::Refuse, Progress::RequestLine},
        {"a CR alone, the rest still coming", line + "Host: a\rX", Verdict::Refuse, Progress::RequestLine},
        {"a CR that may yet end its line", line + "Host: a\r", Verdict::Wait, Progress::RequestLine},
        {"a CR alone in the request line", "GET /\rx HTTP/1.1\r\n\r\n", Verdict::Refuse, Progress::Headers},
        {"a CR alone before the request", "\rGET / HTTP/1.1\r\n\r\n", Verdict::Refuse, Progress::Headers},
        {"a header without a name", line + "Host: a\r\n: a\r\n\r\n", Verdict::Refuse, Progress::Headers},
        {"a header without a colon", line + "Host: a\r\nHost\r\n\r\n", Verdict::Refuse, Progress::Headers},
        {"a folded header", line + "X: a\r\n Content-Length: 5\r\n\r\n", Verdict::Refuse, Progress::Headers},
        {"a control in a value", line + "X: a\x01\r\n\r\n", Verdict::Refuse, Progress::Headers},
        {"a request line that begins with a blank", " GET / HTTP/1.1\r\n\r\n", Verdict::Refuse, Progress::Headers},
        {"a path with a space", "GET /a b HTTP/1.1\r\n\r\n", Verdict::Refuse, Progress::Headers},
        {"a path with a tab", "GET /a\tb HTTP/1.1\r\n\r\n", Verdict::Refuse, Progress::Headers},
        {"a request line without a version", "GET /\r\n\r\n", Verdict::Refuse, Progress::Headers},
        {"a version of three digits", "GET / HTTP/1.10\r\n\r\n", Verdict::Refuse, Progress::Headers},
    };
    for (const Case& c : cases) {
        // The limit of 1024 is longer than each of these inputs, so they are judged in full; the
        // limit itself is tried below.
        const HeadGate::Look look = HeadGate::Judge(c.bytes, 1024);
        EXPECT_EQ(look.verdict, c.verdict) << c.name;
        EXPECT_EQ(look.progress, c.progress) << c.name;
        // A reason is given exactly when the verdict is Refuse, and is empty for Wait and Pass.
        EXPECT_EQ(look.why.empty(), c.verdict != Verdict::Refuse) << c.name;
    }

    // A head that fills what may be looked at without ending goes on, to be refused as too large;
    // only the part looked at is judged.
    const std::string flood = line + std::string(2000, 'x');
    // The request line has 30 bytes, so this is 2030 bytes without a blank line, past the limit of
    // 1024.
    EXPECT_EQ(HeadGate::Judge(flood, 1024).verdict, Verdict::Pass);
    // The same bytes cut to 1000 are still under the limit, so the end of the head may yet come.
    EXPECT_EQ(HeadGate::Judge(flood.substr(0, 1000), 1024).verdict, Verdict::Wait);
    // The NUL stands at offset 2030, beyond the part looked at; within it, it would have meant a
    // refusal.
    EXPECT_EQ(HeadGate::Judge(flood + "\0"s, 1024).verdict, Verdict::Pass);
}

}  // namespace
