#pragma once
// Figures gathered run by run under a row name each, printed as median,
// lowest and highest in the order the rows were first given.
#include <map>
#include <string>
#include <vector>

namespace bench {

struct Spread {
    double median = 0, lowest = 0, highest = 0;
};

Spread spreadOf(std::vector<double> values);

class FigureTable {
public:
    void add(const std::string& row, double value);
    bool has(const std::string& row) const { return values_.count(row) != 0; }
    Spread spread(const std::string& row) const { return spreadOf(values_.at(row)); }
    const std::vector<std::string>& rows() const { return order_; }

private:
    std::map<std::string, std::vector<double>> values_;
    std::vector<std::string> order_;
};

}  // namespace bench
