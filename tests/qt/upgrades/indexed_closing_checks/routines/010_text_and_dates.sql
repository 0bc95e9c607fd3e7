-- Functions of the suite's SQL that PostgreSQL lacks.
--
-- Every file of this folder can be loaded again at any time. Routines name the schema of everything
-- they use, so that they work under any search path. Those that the windows call are written in
-- MixedCase, the rest in snake_case.

CREATE OR REPLACE FUNCTION dba.dateformat(p_moment timestamptz, p_picture text) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT to_char(p_moment, replace(replace(lower(p_picture), 'hh', 'hh24'), 'nn', 'mi'))
$$;
COMMENT ON FUNCTION dba.dateformat IS 'Writes a moment by a picture of yyyy, mm, dd, hh, nn and ss.';

CREATE OR REPLACE FUNCTION dba.days(p_day date) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$
  SELECT p_day - date '0001-01-01'
$$;
COMMENT ON FUNCTION dba.days IS 'A day count, for comparing and subtracting dates.';

CREATE OR REPLACE FUNCTION dba.KV_CheckPunctuation(p_id bpchar) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$
  SELECT coalesce(p_id::text ~ '[''", \u0001-\u001f\u007f-\u009f]', false)::integer
$$;
COMMENT ON FUNCTION dba.KV_CheckPunctuation
  IS '1 when an id holds an apostrophe, a double quote, a comma, a blank or a control character.';
