// long platform_blocking_syscall(long number, long a, long b, long c, long d)
//
// One system call that an interruption request stops. The window from
// `begin` to `end` covers the test of the request word and the syscall
// instruction itself: a signal handler that finds the interrupted PC inside
// it moves the PC to `interrupted`, so a request made just before the call
// blocks, or while it blocks (also when the kernel would restart it), makes
// it return -EINTR instead of waiting.
#include <asm/errno.h>

        .text
        .globl  platform_blocking_syscall
        .hidden platform_blocking_syscall
        .type   platform_blocking_syscall, @function
platform_blocking_syscall:
        movq    %rdi, %rax
        movq    %rsi, %rdi
        movq    %rdx, %rsi
        movq    %rcx, %rdx
        movq    %r8, %r10
        .globl  platform_blocking_window_begin
        .hidden platform_blocking_window_begin
platform_blocking_window_begin:
        cmpl    $0, platform_interruption_requested(%rip)
        jne     platform_blocking_interrupted
        syscall
        .globl  platform_blocking_window_end
        .hidden platform_blocking_window_end
platform_blocking_window_end:
        ret
        .globl  platform_blocking_interrupted
        .hidden platform_blocking_interrupted
platform_blocking_interrupted:
        movq    $-EINTR, %rax
        ret
        .size   platform_blocking_syscall, . - platform_blocking_syscall

        .section .note.GNU-stack, "", @progbits
