-- The arithmetic of depreciation: always the value that is left over the life that is left.
--
-- A month's depreciation is the greater of two products: a rate on what is left above the salvage value
-- and, for the declining balance only, a rate on the book value. The rates depend on an asset's settings
-- but not on its values, so a run works them out once for all assets that share them. All of these may run
-- in a parallel worker.

-- Prorate (2) starts on the day. Otherwise whole months count, from the next one after the cut-off day.
CREATE OR REPLACE FUNCTION dba.life_start(p_day date, p_option integer, p_cut_off integer) RETURNS date
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN p_option = 2 THEN p_day
              WHEN p_cut_off > 0 AND date_part('day', p_day) > p_cut_off
                THEN (date_trunc('month', p_day::timestamp) + interval '1 month')::date
              ELSE date_trunc('month', p_day::timestamp)::date END
$$;

-- For the month that begins on p_month: the months served before it, and the part of it in service.
CREATE OR REPLACE FUNCTION dba.service(p_start date, p_month date, OUT served numeric, OUT part numeric)
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
  start_day integer := extract(day FROM p_start);
  days_in_month integer := extract(day FROM date_trunc('month', p_start::timestamp) + interval '1 month - 1 day');
  first_part numeric := (days_in_month - start_day + 1)::numeric(44, 40) / days_in_month;
  months integer := (extract(year FROM p_month) - extract(year FROM p_start)) * 12
                    + extract(month FROM p_month) - extract(month FROM p_start);
BEGIN
  served := CASE WHEN months > 0 THEN first_part + months - 1 ELSE 0 END;
  part := CASE WHEN months > 0 THEN 1 WHEN months = 0 THEN first_part ELSE 0 END;
END $$;

-- 1 + 2 + ... + x, continued evenly between whole numbers.
CREATE OR REPLACE FUNCTION dba.digit_sum(x numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT floor(x) * (floor(x) + 1) / 2 + (x - floor(x)) * (floor(x) + 1)
$$;

-- A rate such as 1/3 has no exact decimal. Erring upwards, far beyond the places of any amount, keeps a
-- product of exactly half a cent from being rounded down.
CREATE OR REPLACE FUNCTION dba.rate_of(p_part numeric, p_whole numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT round(round(p_part, 40) / p_whole, 28) + 1e-28
$$;

-- on_rest is 1 in the last month of the life and ever after.
CREATE OR REPLACE FUNCTION dba.depreciation_rates(p_method bpchar, p_annualized boolean, p_life numeric,
                                                  p_start date, p_month date,
                                                  OUT on_rest numeric, OUT on_book numeric)
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
  service record := dba.service(p_start, p_month);
  life_left numeric := round(p_life - service.served, 40);
  -- Annualized, the digits count years, and the declining balance starts each year from its book value.
  unit integer := CASE WHEN p_annualized THEN 12 ELSE 1 END;
  served_this_year numeric := least(service.served,
                                    CASE WHEN p_annualized THEN extract(month FROM p_month) - 1 ELSE 0 END);
BEGIN
  on_book := 0;
  IF service.part = 0 THEN
    on_rest := 0;
  ELSIF life_left <= service.part OR (p_method = '2' AND 2 * served_this_year >= p_life) THEN
    on_rest := 1;
  ELSIF p_method = '3' THEN
    on_rest := dba.rate_of(dba.digit_sum(life_left / unit) - dba.digit_sum((life_left - service.part) / unit),
                           dba.digit_sum(life_left / unit));
  ELSE
    on_rest := dba.rate_of(service.part, life_left);
    IF p_method = '2' THEN
      -- r f / (1 - r k), with r = 2 / life
      on_book := dba.rate_of(2 * service.part, p_life - 2 * served_this_year);
    END IF;
  END IF;
END $$;

-- p_rest is the book value less the salvage value.
CREATE OR REPLACE FUNCTION dba.depreciation(p_book numeric, p_rest numeric, p_on_rest numeric, p_on_book numeric)
RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN p_rest <= 0 THEN 0
              WHEN p_on_rest = 1 THEN p_rest
              ELSE least(p_rest, round(greatest(p_rest * p_on_rest, p_book * p_on_book), 2)) END
$$;
