-- wrk: results of random players among the seeded million (endless and levels).
wrk.method = "POST"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
request = function()
  local id = math.random(0, 999999)
  local level = math.random(0, 60)
  local body
  if level == 0 then
    body = string.format("table=Player&idFace=p%d&nameFace=Player%d&avatarFace=Null&score=%d&level=0&time=%d",
      id, id, math.random(0, 20000), 60000)
  else
    body = string.format("table=Player&idFace=p%d&nameFace=Player%d&avatarFace=Null&score=0&level=%d&time=%d",
      id, id, level, math.random(1000, 12000))
  end
  return wrk.format(nil, "/Vorplex/PostFBScore.php", nil, body)
end
done = function(summary, latency, requests)
  io.write(string.format("p50 %.2f ms  p99 %.2f ms  requests %d  non-2xx/socket errors %d\n",
    latency:percentile(50) / 1000, latency:percentile(99) / 1000, summary.requests,
    summary.errors.status + summary.errors.connect + summary.errors.read + summary.errors.write + summary.errors.timeout))
end
