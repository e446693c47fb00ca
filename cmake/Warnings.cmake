# Compiler settings shared by every target of the project.
# Floating point follows the written order of evaluation: no contraction into
# fused multiply-add and no fast-math, so results are the same on every build.
add_compile_options(-ffp-contract=off -fno-fast-math)
add_compile_options(-Wall -Wextra -Wpedantic)
if(QRA_WERROR)
  add_compile_options(-Werror)
endif()
if(QRA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
