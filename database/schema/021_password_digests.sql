-- A stored password is no longer the Argon2id hash that signs on, but its setting and salt as they were and the
-- sha256 of the whole hash, so that a copy of what is stored signs on nowhere. Anything else stays as it is: an
-- empty value is no password, and any other is one that nothing matches.

UPDATE sec.users
SET passwordhash = regexp_replace(passwordhash, '\$[^$]*$', '') || '$'
                   || encode(sha256(convert_to(passwordhash, 'UTF8')), 'hex')
WHERE passwordhash ~ '^\$argon2id\$v=19\$m=[0-9]{1,9},t=[0-9]{1,9},p=1\$[A-Za-z0-9+/]{16,}\$[A-Za-z0-9+/]{32,}$';

INSERT INTO dba.schema_version VALUES (21);
