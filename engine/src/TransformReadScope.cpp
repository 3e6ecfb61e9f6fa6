#include "engine/TransformReadScope.h"

namespace engine {

namespace {
thread_local int depth = 0;
thread_local std::uint64_t stamp = 0;  // last stamp handed out; stamps only grow
}  // namespace

TransformReadScope::TransformReadScope() {
  if (depth++ == 0) ++stamp;
}

TransformReadScope::~TransformReadScope() { --depth; }

std::uint64_t TransformReadScope::Stamp() { return depth > 0 ? stamp : 0; }

void TransformReadScope::Changed() {
  if (depth > 0) ++stamp;
}

}  // namespace engine
