/*
 * Lets an object be set up by an explicit call after its creation.
 */
#pragma once

namespace CodeBase {

class IConstructed {
 public:
  virtual ~IConstructed() = default;
  virtual void Construct() = 0;
};

}  // namespace CodeBase
