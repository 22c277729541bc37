// The test process's own namespace for the library's shared objects.
#pragma once

namespace zor::test {

// Unless $ZOR_MUTEX_NAMESPACE is already set (a parent test process shares
// its namespace with its children that way), sets it to one of this process
// and removes the objects of that namespace at exit.  True when it set it.
// Runs on its own before the library's attach in every test program.
bool UseOwnNamespace();

}  // namespace zor::test
