-- wrk: the top three of a random level (one in four asks the endless list).
wrk.method = "POST"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
request = function()
  local level = math.random(0, 80)
  local body = "table=Player&limit=3"
  if level > 0 and level <= 60 then body = body .. "&level=" .. level end
  return wrk.format(nil, "/Vorplex/GetFBScore.php", nil, body)
end
done = function(summary, latency, requests)
  io.write(string.format("p50 %.2f ms  p99 %.2f ms  requests %d  non-2xx/socket errors %d\n",
    latency:percentile(50) / 1000, latency:percentile(99) / 1000, summary.requests,
    summary.errors.status + summary.errors.connect + summary.errors.read + summary.errors.write + summary.errors.timeout))
end
