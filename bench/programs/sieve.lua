local size = tonumber(arg[1])
local prime, count = {false}, 0
for pass = 1, 10 do
  count = 0
  for i = 2, size do prime[i] = true end
  for i = 2, size do
    if prime[i] then
      count = count + 1
      local k = i + i
      while k <= size do
        prime[k] = false
        k = k + i
      end
    end
  end
end
print(count)
