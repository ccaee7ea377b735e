// The save folder lives in the browser's IndexedDB: read in before the game starts, written back
// after each save (Storage asks through platform_persist_user_data).
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/persistent');
  FS.mount(IDBFS, {}, '/persistent');
  addRunDependency('persistent-storage');
  FS.syncfs(true, function (error) {
    if (error) console.warn('Quelvaris: saved progress could not be read', error);
    removeRunDependency('persistent-storage');
  });
});

// One write-back at a time; a save during one is written by the next. The counter and the idle
// flag let a test wait until every save so far is stored.
Module['quelvarisPersisted'] = 0;
Module['quelvarisPersistIdle'] = true;
Module['quelvarisPersist'] = (function () {
  var running = false, again = false;
  function run() {
    running = true;
    again = false;
    Module['quelvarisPersistIdle'] = false;
    FS.syncfs(false, function (error) {
      if (error) console.warn('Quelvaris: progress could not be stored', error);
      else Module['quelvarisPersisted']++;
      running = false;
      if (again) run();
      else Module['quelvarisPersistIdle'] = true;
    });
  }
  return function () {
    if (running) again = true;
    else run();
  };
})();
