-- Signing on. A desk's role reads no password hash and writes no wait: these routines run as the owner, and they
-- alone check a password, keep the wait and record the try.
--
-- PostgreSQL cannot compute Argon2id, so the password is checked in two steps. sec.password_setting hands out the
-- algorithm, parameters and salt of the login's stored hash, which tell nothing about the password; the client
-- derives the hash of what was typed with them, and sec.sign_on compares it with the stored one, refusing while the
-- login waits. So the stored hash never leaves the database and cannot be guessed at offline, every guess waits its
-- turn, and the password that was typed reaches no server log.
--
-- Failed sign-ons make the next try of their login wait twice as long, up to five minutes, on every desk, and are
-- logged for everyone to read. A login that no user has is logged without its text and counted in no table, so that
-- none grows with whatever is typed; the client makes it wait as long, by sec.wait_after.

-- What a user without a password is checked against, and a login that no user has: the hash of an empty password,
-- so that every answer takes the same work.
CREATE OR REPLACE FUNCTION sec.stand_in_hash() RETURNS text
LANGUAGE sql IMMUTABLE SET search_path = pg_catalog, dba, pg_temp AS $$
  SELECT '$argon2id$v=19$m=65536,t=2,p=1$cww+hLugH2lAPOW/Th4rEA$L+rKDeq3CExqSIxCFwGAE6TyLdM5BA5C7T5JNDKaHLg'
$$;
COMMENT ON FUNCTION sec.stand_in_hash IS 'The hash of an empty password, for a login without one.';

CREATE OR REPLACE FUNCTION sec.longest_wait() RETURNS interval
LANGUAGE sql IMMUTABLE SET search_path = pg_catalog, dba, pg_temp AS $$
  SELECT interval '5 minutes'
$$;

CREATE OR REPLACE FUNCTION sec.wait_after(p_failures integer) RETURNS interval
LANGUAGE sql IMMUTABLE SET search_path = pg_catalog, dba, pg_temp AS $$
  SELECT CASE WHEN p_failures < 1 THEN interval '0'
              ELSE least(2 ^ least(p_failures - 1, 30) * interval '1 second', sec.longest_wait()) END
$$;
COMMENT ON FUNCTION sec.wait_after IS 'How long a login waits after so many wrong passwords in a row.';

-- The owner's user of a login, whatever the case of its letters, the exact spelling first.
CREATE OR REPLACE FUNCTION sec.user_of(p_login text) RETURNS sec.users
LANGUAGE sql STABLE SET search_path = pg_catalog, dba, pg_temp AS $$
  SELECT u FROM sec.users u WHERE u.login = p_login OR upper(u.login) = upper(p_login)
  ORDER BY u.login <> p_login, u.login LIMIT 1
$$;

-- Never longer than the longest wait, whatever stands in the table.
CREATE OR REPLACE FUNCTION sec.sign_on_wait(p_login text) RETURNS integer
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, dba, pg_temp AS $$
  SELECT coalesce(max(ceil(extract(epoch FROM least(f.next_try, clock_timestamp() + sec.longest_wait())
                                               - clock_timestamp())))::integer, 0)
  FROM sec.sign_on_failures f WHERE f.login = upper(p_login) AND f.next_try > clock_timestamp()
$$;
COMMENT ON FUNCTION sec.sign_on_wait IS 'The seconds before a password of the login is checked again.';

-- Everything of the login's hash but the hash itself.
CREATE OR REPLACE FUNCTION sec.password_setting(p_login text) RETURNS text
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, dba, pg_temp AS $$
  SELECT regexp_replace(coalesce((sec.user_of(p_login)).passwordhash, sec.stand_in_hash()), '\$[^$]*$', '')
$$;
COMMENT ON FUNCTION sec.password_setting IS 'The algorithm, parameters and salt with which to hash a typed password.';

CREATE OR REPLACE FUNCTION sec.sign_on(p_login text, p_hash text, OUT signed_on boolean, OUT wait integer)
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, dba, pg_temp AS $$
DECLARE
  v_user sec.users := sec.user_of(p_login);
BEGIN
  wait := sec.sign_on_wait(p_login);
  signed_on := false;
  IF wait > 0 THEN
    RETURN;
  END IF;
  -- What was typed as an unknown login may be a password typed in the wrong field: it is neither kept nor shown.
  IF v_user.login IS NULL THEN
    INSERT INTO dba.KVExceptionLog (App, Menu, Submenu, LoginID, EventStr)
    VALUES ('FA', 'Sign On', 'Wrong Password', '', 'Sign-on with a login that no user has');
    RETURN;
  END IF;
  signed_on := v_user.usergroup <> -1 AND p_hash = coalesce(v_user.passwordhash, sec.stand_in_hash());
  IF signed_on THEN
    DELETE FROM sec.sign_on_failures WHERE login = upper(v_user.login);
    RETURN;
  END IF;
  INSERT INTO sec.sign_on_failures AS f (login, failures, next_try)
  VALUES (upper(v_user.login), 1, clock_timestamp() + sec.wait_after(1))
  ON CONFLICT (login) DO UPDATE
  SET failures = least(f.failures, 30) + 1, next_try = clock_timestamp() + sec.wait_after(least(f.failures, 30) + 1);
  INSERT INTO dba.KVExceptionLog (App, Menu, Submenu, LoginID, EventStr)
  VALUES ('FA', 'Sign On', 'Wrong Password', '', left(format('Wrong password for the login %s', v_user.login), 255));
END
$$;
COMMENT ON FUNCTION sec.sign_on IS 'Checks the hash of a typed password, unless the login waits, and records the try.';

-- Only the form that the client derives, so that sec.password_setting can hand out its salt.
CREATE OR REPLACE FUNCTION sec.valid_hash(p_hash text) RETURNS boolean
LANGUAGE sql IMMUTABLE SET search_path = pg_catalog, dba, pg_temp AS $$
  SELECT p_hash ~ '^\$argon2id\$v=19\$m=[0-9]{1,9},t=[0-9]{1,9},p=1\$[A-Za-z0-9+/]{16,}\$[A-Za-z0-9+/]{32,}$'
$$;

CREATE OR REPLACE FUNCTION sec.set_password(p_login text, p_hash text, p_first boolean) RETURNS boolean
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, dba, pg_temp AS $$
BEGIN
  IF NOT coalesce(sec.valid_hash(p_hash), false) THEN
    RAISE EXCEPTION 'A password is stored only as an Argon2id hash.' USING ERRCODE = 'check_violation';
  END IF;
  UPDATE sec.users SET passwordhash = p_hash WHERE login = p_login AND (NOT p_first OR passwordhash IS NULL);
  RETURN FOUND;
END
$$;
COMMENT ON FUNCTION sec.set_password IS
  'Stores the hash of a new password; with p_first only for a user who has none. False when no user changed.';

CREATE OR REPLACE FUNCTION sec.has_password(p_login text) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, dba, pg_temp AS $$
  SELECT EXISTS (SELECT FROM sec.users WHERE login = p_login AND passwordhash IS NOT NULL)
$$;
COMMENT ON FUNCTION sec.has_password IS 'Whether the user has set a password.';
