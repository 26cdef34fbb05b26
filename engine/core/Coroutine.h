#pragma once
// <coroutine>; where the standard library lacks it (the browser toolchain's libc++), the same
// names from <experimental/coroutine>, which its compiler accepts for co_await.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
