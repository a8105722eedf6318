/*
 * Turns a recipe into an Ogg file and exits with 2 for wrong usage, 1 for a reported fault and 0
 * otherwise.
 */
#include <cstdio>
#include <exception>

#include "Mixdown.h"
#include "Programs.h"

int main(int count, char** arguments) {
  if (count != 3) {
    std::fprintf(stderr, "usage: sound_baker RECIPE.sound OUTPUT.ogg\n");
    return 2;
  }
  try {
    const baker::Recipe recipe = baker::ReadRecipe(arguments[1]);
    // Made absolute so that a bare file name still has a parent folder to create.
    const std::filesystem::path output = std::filesystem::absolute(arguments[2]);
    std::filesystem::create_directories(output.parent_path());
    baker::Encode(baker::MixDown(recipe, output), recipe.loopBars > 0, output);
    return 0;
  } catch (const std::exception& fault) {
    std::fprintf(stderr, "%s\n", fault.what());
    return 1;
  }
}
