// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <mutex>

// The cores this program's encoders share: each encoder holds one while it runs, and a clip
// encoded in pieces takes further ones only while no other encoder needs them, so that a long
// clip's pieces get the cores that short clips leave.
class CoreShare {
 public:
  static CoreShare& of_program();

  // The cores this process may run on.
  int cores() const { return cores_; }
  // One core for an encoder that runs whether or not one is free.
  void hold();
  // One core more, when one is free.
  bool take_free();
  void give_back();

 private:
  CoreShare();

  int cores_;
  std::mutex mutex_;
  int held_ = 0;
};

// Holds one of the program's cores while it lives.
class HeldCore {
 public:
  HeldCore() { CoreShare::of_program().hold(); }
  ~HeldCore() { CoreShare::of_program().give_back(); }
  HeldCore(const HeldCore&) = delete;
  HeldCore& operator=(const HeldCore&) = delete;
};
