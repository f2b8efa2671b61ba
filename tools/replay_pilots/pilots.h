#pragma once
// The recorded games of the regression suite (tests/replays/): for each file its name, what
// it covers, how its game begins and the pilot that flies it. A pilot also keeps what its
// file claims to cover, and says after the flight what of that did not happen.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "persist/replay_file.h"
#include "tools/replay_pilots/flight.h"

// What a file claims, each claim with whether it came true.
class Claims {
public:
    void Claim(std::string what) { claims_.emplace_back(std::move(what), false); }
    // The claim `what` (claimed before) came true.
    void Met(const std::string& what);
    // What did not come true, one claim a line; empty when all did.
    std::string Unmet() const;

private:
    std::vector<std::pair<std::string, bool>> claims_;
};

class ClaimingPilot : public Pilot {
public:
    // What the flight's recording shows: each level's end and the game's.
    virtual void Recorded(const Replay& replay, const std::string& path) = 0;
    Claims claims;
};

struct SuiteFile {
    std::string name;    // the file is name + ".tsreplay"
    std::string covers;  // for the listing
    FlightStart start;
    uint32_t seed = 0;
    std::function<std::unique_ptr<ClaimingPilot>()> pilot;
};

const std::vector<SuiteFile>& SuiteFiles();
