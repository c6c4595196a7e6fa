// The launcher's own memory, as the kernel counts it.
#pragma once

namespace launcher {

// The anonymous memory resident now (the heaps, the driver's buffers, thread stacks), in
// kilobytes; 0 where the kernel does not say. Unlike the whole resident size it leaves
// out the pages of the program's files (libraries, fonts), whose count depends on what
// the machine's page cache holds and moves by megabytes from run to run on a busy machine.
long anonymousResidentKilobytes();

}  // namespace launcher
