/*
 * Lets callers show or hide an object without knowing its concrete type.
 */
#pragma once

namespace CodeBase {

class IShowHide {
 public:
  virtual ~IShowHide() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

}  // namespace CodeBase
