-- Phones on a pool page poll the version file every few seconds and now and
-- then load a page: half the requests are the version file.
local pfade = {"/version.json", "/w5-pools.html", "/version.json", "/w5-rangliste.html",
               "/version.json", "/index.html", "/version.json", "/w5-teilnehmer.json"}
local i = 0
request = function()
  i = i % #pfade + 1
  return wrk.format("GET", pfade[i])
end
