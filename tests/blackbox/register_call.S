/* Calls a function exactly as the host does, and a HostAddAction stand-in that
 * records exactly what arrives; both written by hand so that neither relies on
 * the compiler's idea of the host's register convention.  Layouts: register_call.h. */

        .text

/* void CallAsHost(RegisterCall* call)   (cdecl)
 *
 * Loads EAX, EDX and ECX, pushes the stack arguments left to right, loads the
 * sentinels into EBX, ESI, EDI and EBP, and calls.  Afterwards it records EAX,
 * the bytes of stack the callee removed and the four registers, and then
 * restores its own state from memory, whatever the callee left behind. */
        .globl  _CallAsHost
_CallAsHost:
        pushl   %ebp
        movl    %esp, %ebp
        pushl   %ebx
        pushl   %esi
        pushl   %edi
        movl    8(%ebp), %eax
        movl    %eax, call_record
        movl    %esp, saved_esp

        movl    48(%eax), %ecx          /* stackCount */
        xorl    %edx, %edx
1:      cmpl    %ecx, %edx
        jae     2f
        pushl   16(%eax,%edx,4)         /* stack[0] first, the last next to the return address */
        incl    %edx
        jmp     1b
2:
        movl    %esp, esp_before_call
        movl    0(%eax), %edx
        movl    %edx, call_target
        movl    52(%eax), %ebx
        movl    56(%eax), %esi
        movl    60(%eax), %edi
        movl    64(%eax), %ebp
        movl    8(%eax), %edx
        movl    12(%eax), %ecx
        movl    4(%eax), %eax
        call    *call_target

        movl    %eax, result_eax
        movl    %esp, esp_after_call
        movl    %ebx, after_ebx
        movl    %esi, after_esi
        movl    %edi, after_edi
        movl    %ebp, after_ebp
        cld
        movl    saved_esp, %esp

        movl    call_record, %eax
        movl    result_eax, %edx
        movl    %edx, 68(%eax)
        movl    esp_after_call, %edx
        subl    esp_before_call, %edx
        movl    %edx, 72(%eax)          /* bytesRemoved */
        movl    after_ebx, %edx
        movl    %edx, 76(%eax)
        movl    after_esi, %edx
        movl    %edx, 80(%eax)
        movl    after_edi, %edx
        movl    %edx, 84(%eax)
        movl    after_ebp, %edx
        movl    %edx, 88(%eax)

        popl    %edi
        popl    %esi
        popl    %ebx
        popl    %ebp
        ret

/* The HostAddAction stand-in: ProbeAddAction(id, name, hint, kinds, lastKindIndex, count)
 *
 * Records EAX, EDX, ECX and its three stack slots (nearest to the return
 * address first) into a ProbeCall, hands that to OnProbeCall (cdecl, on a
 * 16-byte aligned stack) to copy what it points to, clobbers EAX, ECX and EDX,
 * preserves every other register and removes its 12 bytes of arguments. */
        .globl  _ProbeAddAction
_ProbeAddAction:
        pushl   %ebp
        movl    %esp, %ebp
        movl    %eax, probe_call
        movl    %edx, probe_call+4
        movl    %ecx, probe_call+8
        movl    8(%ebp), %eax           /* next to the return address */
        movl    %eax, probe_call+12
        movl    12(%ebp), %eax
        movl    %eax, probe_call+16
        movl    16(%ebp), %eax          /* pushed first */
        movl    %eax, probe_call+20
        andl    $-16, %esp
        subl    $12, %esp
        pushl   $probe_call
        call    _OnProbeCall
        movl    %ebp, %esp
        popl    %ebp
        movl    $0xE1E1E1E1, %eax
        movl    $0xC1C1C1C1, %ecx
        movl    $0xD1D1D1D1, %edx
        ret     $12

        .bss
        .align  4
call_record:    .space 4
call_target:    .space 4
saved_esp:      .space 4
esp_before_call: .space 4
esp_after_call: .space 4
result_eax:     .space 4
after_ebx:      .space 4
after_esi:      .space 4
after_edi:      .space 4
after_ebp:      .space 4
probe_call:     .space 24
