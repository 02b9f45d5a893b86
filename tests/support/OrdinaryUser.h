#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace test_support {

// Permissions do not bind root, so tests that need them act as this user.
inline constexpr uid_t kOrdinaryUser = 65534;

// Makes the ordinary user the owner of `path`, so the mode it is given applies to him.
inline void GiveToOrdinaryUser(const std::string& path) {
  if (::geteuid() == 0 && ::chown(path.c_str(), kOrdinaryUser, kOrdinaryUser) != 0) {
    throw std::runtime_error("cannot hand over " + path);
  }
}

// In a child process: the ordinary user from now on; exits with `failureCode`
// where that cannot be.
inline void BecomeOrdinaryUser(int failureCode) {
  if (::geteuid() == 0 && (::setgid(kOrdinaryUser) != 0 || ::setuid(kOrdinaryUser) != 0)) {
    std::_Exit(failureCode);
  }
}

}  // namespace test_support
