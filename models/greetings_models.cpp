/*
 * Compiles the nine greetings blocks into listGreet1 to listGreet9. Each block is extruded from
 * its own back level to kGreetingsDepth tenths in front of it under kGreetingsRules, and a failure
 * leaves that block's list empty.
 */
#include "models/greetings_models.h"

#include <string>

#include "models/greetings_blocks.h"
#include "models/mesh_emit.h"

int listGreet1 = 0;
int listGreet2 = 0;
int listGreet3 = 0;
int listGreet4 = 0;
int listGreet5 = 0;
int listGreet6 = 0;
int listGreet7 = 0;
int listGreet8 = 0;
int listGreet9 = 0;

ExtrusionResult GreetingsMesh(const GreetingsBlock& block) {
  return Extrude(block.groups, block.zBack, block.zBack + kGreetingsDepth, kGreetingsRules);
}

void BuildGreetingsModels() {
  // Entry i pairs with block i, so block 1 fills listGreet1.
  int* const names[] = {&listGreet1, &listGreet2, &listGreet3, &listGreet4, &listGreet5,
                        &listGreet6, &listGreet7, &listGreet8, &listGreet9};
  const std::array<GreetingsBlock, 9>& blocks = GreetingsBlocks();
  for (size_t i = 0; i < blocks.size(); ++i) {
    const ExtrusionResult mesh = GreetingsMesh(blocks[i]);
    CompileTriangleListOrEmpty(*names[i], "greetings block " + std::to_string(i + 1),
                               mesh.mesh.Sequence(), mesh.error);
  }
}
