// Whom the save service lets go when strangers crowd it: never one still within its fair time to
// send its headers, never one whose request carries the credential, and of the others first the
// one whose request has come least far, for longest.
#include "platform/peer_roster.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using platform::PeerRoster;
using Progress = PeerRoster::Progress;
using std::chrono::milliseconds;

class PeerRosterTest : public testing::Test {
protected:
    PeerRoster roster{{.strangers = 2, .fairTime = milliseconds(50), .deadline = milliseconds(4000)}};
    PeerRoster::Clock::time_point t0 = PeerRoster::Clock::now();
    std::array<int, 7> peers{};
    PeerRoster::Key Peer(std::size_t i) { return &peers[i]; }
    PeerRoster::Clock::time_point At(int ms) { return t0 + milliseconds(ms); }
};

TEST_F(PeerRosterTest, NewcomersAreSparedTheirFairTimeAndTheLeastAdvancedForLongestGoFirst) {
    // Six strangers, over the two kept: how far each came, and when.
    roster.Joined(Peer(0), At(0));  // said nothing
    roster.Joined(Peer(1), At(0));  // sent its request line early
    roster.Advanced(Peer(1), Progress::RequestLine, At(1));
    roster.Joined(Peer(2), At(0));  // and this one later
    roster.Advanced(Peer(2), Progress::RequestLine, At(20));
    roster.Joined(Peer(3), At(0));  // sent all its headers
    roster.Advanced(Peer(3), Progress::Headers, At(2));
    roster.Joined(Peer(4), At(30));  // new, still within its fair time
    roster.Joined(Peer(5), At(0));   // showed the credential
    roster.Trust(Peer(5));
    EXPECT_EQ(roster.Strangers(), 5u);

    EXPECT_TRUE(roster.MakeRoom(At(49)).empty()) << "no one is let go within the fair time";
    // Three must go for two to remain; the newcomer may not, so the three least advanced do.
    EXPECT_EQ(roster.MakeRoom(At(60)), (std::vector<PeerRoster::Key>{Peer(0), Peer(1), Peer(2)}));
    EXPECT_EQ(roster.Size(), 3u);
    // One more crowds it again. The first newcomer's fair time ends at 80, as the roster tells a
    // server that sleeps until then; it has sent less than the older one with its headers in.
    roster.Joined(Peer(6), At(70));
    EXPECT_EQ(roster.NextChange(At(70)), At(80));
    EXPECT_EQ(roster.MakeRoom(At(80)), std::vector<PeerRoster::Key>{Peer(4)});
    EXPECT_TRUE(roster.MakeRoom(At(3000)).empty()) << "the ones kept are within the limit";
}

TEST_F(PeerRosterTest, ProgressOnlyMovesOnAndTheCredentialSparesAllButTheDeadline) {
    for (std::size_t i = 0; i < 3; ++i) roster.Joined(Peer(i), At(0));
    roster.Advanced(Peer(0), Progress::Headers, At(5));
    roster.Advanced(Peer(0), Progress::RequestLine, At(6));  // never back
    roster.Advanced(Peer(1), Progress::RequestLine, At(7));
    EXPECT_EQ(roster.MakeRoom(At(100)), std::vector<PeerRoster::Key>{Peer(2)});

    // Trusted ones are never counted or let go for room, however many there are.
    for (std::size_t i = 2; i < 6; ++i) {
        roster.Joined(Peer(i), At(100));
        roster.Trust(Peer(i));
    }
    EXPECT_TRUE(roster.MakeRoom(At(1000)).empty());
    EXPECT_EQ(roster.NextChange(At(1000)), At(4000)) << "uncrowded, only deadlines are due";
    // At the deadline everyone goes, trusted or not; one that left is no longer on the roster.
    roster.Left(Peer(1));
    const auto late = roster.Overdue(At(4000));
    EXPECT_EQ(late, std::vector<PeerRoster::Key>{Peer(0)});
    EXPECT_EQ(roster.Overdue(At(4100)).size(), 4u);
    EXPECT_EQ(roster.Size(), 0u);
}

TEST_F(PeerRosterTest, AConnectionHandedOnKeepsItsTimesAndProgress) {
    // Taken at the gate, handed to the HTTP server under another key: its deadline and fair time
    // count from when it connected, not from when it moved.
    roster.Joined(Peer(0), At(0));
    roster.Advanced(Peer(0), Progress::Headers, At(10));
    roster.Joined(Peer(1), At(20));
    roster.Joined(Peer(2), At(30));
    roster.Moved(Peer(0), Peer(3));
    roster.Moved(Peer(4), Peer(5));  // one no longer there
    EXPECT_EQ(roster.Size(), 3u);
    EXPECT_EQ(roster.MakeRoom(At(100)), std::vector<PeerRoster::Key>{Peer(1)}) << "the one that came furthest stays";
    EXPECT_EQ(roster.Overdue(At(4000)), std::vector<PeerRoster::Key>{Peer(3)});
}

}  // namespace
