// JavaScript the page's C++ side links against. SDL2's Emscripten audio and timers call these
// runtime helpers from their inline JavaScript without naming them as dependencies, so the
// linker would leave them out: depending on them here keeps them in.
mergeInto(LibraryManager.library, {
  minigolf_keep_sdl_runtime__deps: ['$autoResumeAudioContext', '$dynCall'],
  minigolf_keep_sdl_runtime: function () {},
});
