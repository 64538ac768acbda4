local size = tonumber(arg[1])
local a, b, c = {}, {}, {}
for i = 1, size do
  a[i], b[i], c[i] = {}, {}, {}
  for j = 1, size do
    a[i][j] = j / 2
    b[i][j] = 2.0
  end
end
for i = 1, size do
  for j = 1, size do
    local sum = 0.0
    for k = 1, size do sum = sum + a[i][k] * b[k][j] end
    c[i][j] = sum
  end
end
print(math.floor(c[size][size] + 0.5))
