-- Failed sign-ons: each one makes the next try of its login wait twice as long, up to five minutes, on every desk,
-- and is logged for everyone to read. The password that was typed never comes here. A login that no user has is
-- logged without its text and counted in no table, so that none grows with whatever is typed.

CREATE OR REPLACE FUNCTION sec.sign_on_wait(p_login text) RETURNS integer
LANGUAGE sql STABLE AS $$
  SELECT coalesce(max(ceil(extract(epoch FROM next_try - clock_timestamp())))::integer, 0)
  FROM sec.sign_on_failures WHERE login = upper(p_login) AND next_try > clock_timestamp()
$$;
COMMENT ON FUNCTION sec.sign_on_wait IS 'The seconds before a password of the login is checked again.';

CREATE OR REPLACE PROCEDURE sec.record_failed_sign_on(p_login text)
LANGUAGE plpgsql AS $$
DECLARE
  v_login text := (SELECT min(login) FROM sec.users WHERE upper(login) = upper(p_login));
BEGIN
  -- What was typed as an unknown login may be a password typed in the wrong field: it is neither kept nor shown.
  IF v_login IS NULL THEN
    INSERT INTO dba.KVExceptionLog (App, Menu, Submenu, LoginID, EventStr)
    VALUES ('FA', 'Sign On', 'Wrong Password', '', 'Sign-on with a login that no user has');
    RETURN;
  END IF;
  INSERT INTO sec.sign_on_failures AS f (login, failures, next_try)
  VALUES (upper(v_login), 1, clock_timestamp() + interval '1 second')
  ON CONFLICT (login) DO UPDATE
  SET failures = least(f.failures, 30) + 1,
      next_try = clock_timestamp() + least(2 ^ least(f.failures, 30), 300) * interval '1 second';
  INSERT INTO dba.KVExceptionLog (App, Menu, Submenu, LoginID, EventStr)
  VALUES ('FA', 'Sign On', 'Wrong Password', '', left(format('Wrong password for the login %s', v_login), 255));
END
$$;
COMMENT ON PROCEDURE sec.record_failed_sign_on IS 'Counts and logs a wrong password.';

CREATE OR REPLACE PROCEDURE sec.record_sign_on(p_login text)
LANGUAGE sql AS $$
  DELETE FROM sec.sign_on_failures WHERE login = upper(p_login)
$$;
COMMENT ON PROCEDURE sec.record_sign_on IS 'Forgets the wrong passwords of a login that has signed on.';
