// The version entry of brenmark. It ORs flush-to-zero and denormals-are-zero
// into MXCSR and jumps to the chosen version, so that version returns
// straight to the program entry.
#include "cpu/fp_control_bits.h"

        .text
        .globl  brenmark
        .type   brenmark, @function
brenmark:
        .cfi_startproc
        stmxcsr -4(%rsp)                // the red zone: this leaf pushes nothing
        orl     $(CPU_MXCSR_FLUSH_TO_ZERO | CPU_MXCSR_DENORMALS_ARE_ZERO), -4(%rsp)
        ldmxcsr -4(%rsp)
        jmp     *brenmark_version_pointer(%rip)
        .cfi_endproc
        .size   brenmark, .-brenmark

        .section .note.GNU-stack,"",@progbits
