// Lets a test check that an invariant is reported, without failing the test.
#pragma once

#include <string>
#include <vector>

namespace zth::test {

// While alive, failed assertions are collected here instead of failing the test.
class AssertCollector {
public:
    AssertCollector();
    ~AssertCollector();
    AssertCollector(const AssertCollector&) = delete;
    AssertCollector& operator=(const AssertCollector&) = delete;

    const std::vector<std::string>& expressions() const { return _expressions; }

private:
    std::vector<std::string> _expressions;
};

}  // namespace zth::test
