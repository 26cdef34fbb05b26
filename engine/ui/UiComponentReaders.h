#pragma once
// Registers the UI widgets with ComponentRegistry, each with the reader of its template fields
// (listed in assets/ui/README.md).
namespace engine {

void RegisterUiComponents();

}  // namespace engine
