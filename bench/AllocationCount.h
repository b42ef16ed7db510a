#pragma once
// Counts every allocation of the benchmark program, so that a benchmark can
// report the allocations of one frame. It replaces the global operator new:
// include it in exactly one source file of a benchmark program (the other
// sources of that program define KINGDOM_BENCH_ALLOCATIONS_ELSEWHERE first,
// and read the count only).
#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {
inline std::atomic<long> allocationCount{0};
// The allocations made so far by the whole program.
inline long Allocations() {
  return allocationCount.load(std::memory_order_relaxed);
}
}  // namespace bench

#ifndef KINGDOM_BENCH_ALLOCATIONS_ELSEWHERE
namespace bench::detail {
[[gnu::noinline]] void* Take(std::size_t n) {
  allocationCount.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void Give(void* p) noexcept {
  std::free(p);
}
}  // namespace bench::detail

void* operator new(std::size_t n) {
  return bench::detail::Take(n);
}
void* operator new[](std::size_t n) {
  return bench::detail::Take(n);
}
void operator delete(void* p) noexcept {
  bench::detail::Give(p);
}
void operator delete[](void* p) noexcept {
  bench::detail::Give(p);
}
void operator delete(void* p, std::size_t) noexcept {
  bench::detail::Give(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  bench::detail::Give(p);
}
#endif
