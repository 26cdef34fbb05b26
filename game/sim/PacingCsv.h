#pragma once
// The rows of pacing.csv: a sample of the game's state every simulated minute and one row for
// each purchase.
#include <ostream>
#include <string>
#include <string_view>

namespace game::sim {

class PacingCsv {
public:
    PacingCsv(std::ostream& out, std::string strategy);

    void Sample(double seconds);
    void Bought(double seconds, std::string_view what, double cost);

private:
    void Row(double seconds, std::string_view what, double cost);

    std::ostream& out_;
    std::string strategy_;
};

}  // namespace game::sim
