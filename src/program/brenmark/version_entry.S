// The version entry of brenmark. It ORs flush-to-zero (bit 15) and
// denormals-are-zero (bit 6) into MXCSR and jumps to the chosen version, so
// that version returns straight to the program entry.
        .text
        .globl  brenmark
        .type   brenmark, @function
brenmark:
        .cfi_startproc
        stmxcsr -4(%rsp)                // the red zone: this leaf pushes nothing
        orl     $0x8040, -4(%rsp)
        ldmxcsr -4(%rsp)
        jmp     *brenmark_version_pointer(%rip)
        .cfi_endproc
        .size   brenmark, .-brenmark

        .section .note.GNU-stack,"",@progbits
