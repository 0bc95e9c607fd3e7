-- Signing on. A desk's role reads no password hash and writes no wait: these routines run as the owner, and they
-- alone check a password, keep the wait and record the try.
--
-- PostgreSQL cannot compute Argon2id, so the password is checked in two steps. sec.password_setting hands out the
-- algorithm, parameters and salt of the login's stored hash, which tell nothing about the password; the client
-- derives the hash of what was typed with them, and sec.sign_on compares its sha256 with the stored one. What is
-- stored is that digest, so a copy of it signs on nowhere; it never leaves the database and cannot be guessed at
-- offline, and the password that was typed reaches no server log.
--
-- Every try waits its turn, whatever the client does. sec.charge_sign_on refuses while the login waits, and else
-- counts the try as a failure before anything is compared, and hands the connection a ticket; the client commits
-- that. sec.sign_on then compares once for a ticket that an earlier transaction of this connection committed, and
-- forgets the failures only when the password is right. A ticket is a sequence's number, which no rollback takes
-- back, so rolling back the compare, or a savepoint around it, neither lifts the wait nor buys a second compare.
-- Both take a lock of the login, so that tries sent at once are counted one after another; neither waits for it
-- longer than a moment, so that a desk that holds it open hangs no other desk's sign-on, which is told to try again.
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

-- Within what the program writes, so that no stored setting makes another desk's sign-on hash for ever.
CREATE OR REPLACE FUNCTION sec.valid_setting(p_setting text) RETURNS boolean
LANGUAGE sql IMMUTABLE SET search_path = pg_catalog, dba, pg_temp AS $$
  SELECT coalesce((SELECT parts[1]::integer BETWEEN 8192 AND 1048576 AND parts[2]::integer BETWEEN 1 AND 10
                   FROM regexp_match(p_setting, '^\$argon2id\$v=19\$m=([0-9]{1,9}),t=([0-9]{1,9}),p=1\$'
                                                || '[A-Za-z0-9+/]{16,}$') AS parts),
                  false)
$$;

-- All of a hash but its last part.
CREATE OR REPLACE FUNCTION sec.setting_of(p_hash text) RETURNS text
LANGUAGE sql IMMUTABLE SET search_path = pg_catalog, dba, pg_temp AS $$
  SELECT regexp_replace(p_hash, '\$[^$]*$', '')
$$;

-- Only the form that the client derives.
CREATE OR REPLACE FUNCTION sec.valid_hash(p_hash text) RETURNS boolean
LANGUAGE sql IMMUTABLE SET search_path = pg_catalog, dba, pg_temp AS $$
  SELECT coalesce(p_hash ~ '\$[A-Za-z0-9+/]{32,}$' AND sec.valid_setting(sec.setting_of(p_hash)), false)
$$;

-- What is stored of a hash: its setting, and the sha256 of the whole of it.
CREATE OR REPLACE FUNCTION sec.digest_of(p_hash text) RETURNS text
LANGUAGE sql IMMUTABLE SET search_path = pg_catalog, dba, pg_temp AS $$
  SELECT sec.setting_of(p_hash) || '$' || encode(sha256(convert_to(p_hash, 'UTF8')), 'hex')
$$;

CREATE OR REPLACE FUNCTION sec.valid_digest(p_stored text) RETURNS boolean
LANGUAGE sql IMMUTABLE SET search_path = pg_catalog, dba, pg_temp AS $$
  SELECT coalesce(p_stored ~ '\$[0-9a-f]{64}$' AND sec.valid_setting(sec.setting_of(p_stored)), false)
$$;

-- Only null or the empty text is no password, for which the blank one signs on. Any other stored value that is not a
-- valid digest, such as one of an earlier setting beyond today's bounds, is a password that nothing matches (null).
CREATE OR REPLACE FUNCTION sec.unset_password(p_stored text) RETURNS boolean
LANGUAGE sql IMMUTABLE SET search_path = pg_catalog, dba, pg_temp AS $$
  SELECT coalesce(p_stored, '') = ''
$$;

CREATE OR REPLACE FUNCTION sec.password_of(p_user sec.users) RETURNS text
LANGUAGE sql IMMUTABLE SET search_path = pg_catalog, dba, pg_temp AS $$
  SELECT CASE WHEN sec.unset_password(p_user.passwordhash) THEN sec.digest_of(sec.stand_in_hash())
              WHEN sec.valid_digest(p_user.passwordhash) THEN p_user.passwordhash END
$$;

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

-- Everything of the login's hash but the hash itself; the stand-in's for a password that nothing matches, so that its
-- answer takes the same work.
CREATE OR REPLACE FUNCTION sec.password_setting(p_login text) RETURNS text
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, dba, pg_temp AS $$
  SELECT sec.setting_of(coalesce(sec.password_of(sec.user_of(p_login)), sec.stand_in_hash()))
$$;
COMMENT ON FUNCTION sec.password_setting IS 'The algorithm, parameters and salt with which to hash a typed password.';

-- Raised when another try of the login holds its row: the client asks to try again in a moment.
CREATE OR REPLACE FUNCTION sec.refuse_busy_sign_on() RETURNS void
LANGUAGE plpgsql VOLATILE SET search_path = pg_catalog, dba, pg_temp AS $$
BEGIN
  RAISE EXCEPTION 'Another sign-on of this login is being checked. Try again in a moment.'
    USING ERRCODE = 'lock_not_available';
END
$$;

-- The login's row of failures, locked until the end of the transaction, so that its tries are counted one after
-- another, and each compared after its count. Any desk takes this lock through sec.charge_sign_on and may hold it
-- open, so no try waits for it longer than the lock_timeout of the routines that take it.
CREATE OR REPLACE FUNCTION sec.lock_sign_on(p_login text) RETURNS sec.sign_on_failures
LANGUAGE plpgsql VOLATILE SET search_path = pg_catalog, dba, pg_temp AS $$
DECLARE
  v_row sec.sign_on_failures;
BEGIN
  INSERT INTO sec.sign_on_failures (login, failures, next_try) VALUES (p_login, 0, '-infinity')
  ON CONFLICT (login) DO NOTHING;
  SELECT * INTO v_row FROM sec.sign_on_failures WHERE login = p_login FOR UPDATE;
  RETURN v_row;
EXCEPTION WHEN lock_not_available THEN
  PERFORM sec.refuse_busy_sign_on();
  RETURN NULL;
END
$$;

-- Refuses while the login waits, with the seconds; else counts the try as a failure and gives this connection the
-- ticket of its one compare. Both are kept only when the caller commits before it compares.
CREATE OR REPLACE FUNCTION sec.charge_sign_on(p_login text) RETURNS integer
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, dba, pg_temp SET lock_timeout = '1s' AS $$
DECLARE
  v_login text := upper((sec.user_of(p_login)).login);
  v_failures integer;
  v_wait integer;
BEGIN
  IF v_login IS NULL THEN
    RETURN 0;
  END IF;
  v_failures := least((sec.lock_sign_on(v_login)).failures, 30) + 1;
  v_wait := sec.sign_on_wait(v_login);
  IF v_wait > 0 THEN
    RETURN v_wait;
  END IF;
  UPDATE sec.sign_on_failures
  SET failures = v_failures, next_try = clock_timestamp() + sec.wait_after(v_failures), charged_in = txid_current(),
      ticket = nextval('sec.sign_on_tickets')
  WHERE login = v_login;
  RETURN 0;
END
$$;
COMMENT ON FUNCTION sec.charge_sign_on IS
  'Counts a sign-on try as a failure, unless the login waits (the seconds then); to be committed before sec.sign_on.';

-- The login that was checked, exactly as the user has it; null when the password is wrong, or the try was not counted
-- by an earlier transaction of this connection, or was compared already. The ticket is spent either way.
DROP FUNCTION IF EXISTS sec.sign_on(text, text);
CREATE OR REPLACE FUNCTION sec.sign_on(p_login text, p_hash text) RETURNS text
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, dba, pg_temp SET lock_timeout = '1s' AS $$
DECLARE
  v_user sec.users := sec.user_of(p_login);
  v_charge sec.sign_on_failures;
  v_ticket bigint;
BEGIN
  -- What was typed as an unknown login may be a password typed in the wrong field: it is neither kept nor shown.
  IF v_user.login IS NULL THEN
    INSERT INTO dba.KVExceptionLog (App, Menu, Submenu, LoginID, EventStr)
    VALUES ('FA', 'Sign On', 'Wrong Password', '', 'Sign-on with a login that no user has');
    RETURN NULL;
  END IF;
  BEGIN
    SELECT * INTO v_charge FROM sec.sign_on_failures WHERE login = upper(v_user.login) FOR UPDATE;
  EXCEPTION WHEN lock_not_available THEN
    PERFORM sec.refuse_busy_sign_on();
  END;
  BEGIN
    v_ticket := currval('sec.sign_on_tickets');
  EXCEPTION WHEN object_not_in_prerequisite_state THEN
    RETURN NULL;
  END;
  PERFORM nextval('sec.sign_on_tickets');
  IF v_charge.ticket IS DISTINCT FROM v_ticket OR v_charge.charged_in = txid_current() THEN
    RETURN NULL;
  END IF;
  IF v_user.usergroup <> -1 AND sec.valid_hash(p_hash) AND sec.digest_of(p_hash) = sec.password_of(v_user) THEN
    DELETE FROM sec.sign_on_failures WHERE login = upper(v_user.login);
    RETURN v_user.login;
  END IF;
  INSERT INTO dba.KVExceptionLog (App, Menu, Submenu, LoginID, EventStr)
  VALUES ('FA', 'Sign On', 'Wrong Password', '', left(format('Wrong password for the login %s', v_user.login), 255));
  RETURN NULL;
END
$$;
COMMENT ON FUNCTION sec.sign_on IS
  'Compares the hash of a typed password once for a committed sec.charge_sign_on; the login checked, or null.';

CREATE OR REPLACE FUNCTION sec.set_password(p_login text, p_hash text, p_first boolean) RETURNS boolean
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, dba, pg_temp AS $$
BEGIN
  IF NOT sec.valid_hash(p_hash) THEN
    RAISE EXCEPTION 'A password is stored only as an Argon2id hash.' USING ERRCODE = 'check_violation';
  END IF;
  UPDATE sec.users SET passwordhash = sec.digest_of(p_hash)
  WHERE login = p_login AND (NOT p_first OR sec.unset_password(passwordhash));
  RETURN FOUND;
END
$$;
COMMENT ON FUNCTION sec.set_password IS
  'Stores the hash of a new password; with p_first only for a user who has none. False when no user changed.';

CREATE OR REPLACE FUNCTION sec.has_password(p_login text) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, dba, pg_temp AS $$
  SELECT EXISTS (SELECT FROM sec.users WHERE login = p_login AND NOT sec.unset_password(passwordhash))
$$;
COMMENT ON FUNCTION sec.has_password IS 'Whether the user has set a password.';
