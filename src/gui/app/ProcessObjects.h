#pragma once

namespace daybrook {

// Deletes the process-wide objects in their fixed order. Each accessor forgets its object, so
// a second call deletes nothing twice.
void DeleteProcessObjects();

} // namespace daybrook
