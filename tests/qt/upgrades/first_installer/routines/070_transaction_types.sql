-- Who may use a transaction type, and how it numbers its transactions.

CREATE OR REPLACE FUNCTION dba.existing_type(p_type bpchar) RETURNS dba.FA_TRType
LANGUAGE plpgsql STABLE AS $$
DECLARE
  tr_type dba.FA_TRType;
BEGIN
  SELECT * INTO tr_type FROM dba.FA_TRType WHERE TrType = p_type;
  IF coalesce(p_type, '') = '' THEN
    RAISE EXCEPTION 'Choose a transaction type first.';
  ELSIF NOT FOUND THEN
    RAISE EXCEPTION 'There is no transaction type %.', p_type::text;
  END IF;
  RETURN tr_type;
END $$;

-- PL/pgSQL keeps its plan from one statement to the next, and lists call this for every row.
CREATE OR REPLACE FUNCTION dba.KV_CheckTrType(p_app bpchar, p_transcode integer, p_login bpchar, p_type bpchar)
RETURNS integer
LANGUAGE plpgsql STABLE PARALLEL SAFE AS $$
BEGIN
  PERFORM FROM dba.FA_TRTypeUsers JOIN dba.FA_TRType USING (TrType)
  WHERE TrType = p_type AND LoginID = p_login AND TransCode = p_transcode AND p_app = 'FA';
  RETURN FOUND::integer;
END $$;
COMMENT ON FUNCTION dba.KV_CheckTrType IS '1 when the type is of that kind and the login may use it, else 0.';

CREATE OR REPLACE PROCEDURE dba.FACopyFATrTypeUsers(p_source bpchar, p_target bpchar)
LANGUAGE plpgsql AS $$
BEGIN
  IF coalesce(p_target, '') = '' THEN
    RAISE EXCEPTION 'Choose the transaction type to copy the users to.';
  END IF;
  PERFORM dba.existing_type(p_source), dba.existing_type(p_target);
  INSERT INTO dba.FA_TRTypeUsers (TrType, LoginID)
  SELECT p_target::text, LoginID FROM dba.FA_TRTypeUsers WHERE TrType = p_source
  ON CONFLICT DO NOTHING;
END $$;
COMMENT ON PROCEDURE dba.FACopyFATrTypeUsers IS 'Gives the target type the users of the source beside its own.';

-- Which of a type's counters numbers the transactions of a period.
CREATE OR REPLACE FUNCTION dba.sequence_set(p_type dba.FA_TRType, p_period integer) RETURNS bpchar
LANGUAGE plpgsql STABLE AS $$
BEGIN
  CASE p_type.Numbering
    WHEN '2' THEN RETURN '';
    WHEN '3' THEN RETURN lpad((dba.existing_period(p_period)).PeriodID::text, 4, '0');
    WHEN '4' THEN RETURN to_char((dba.existing_period(p_period)).StartDate, 'YYMM');
    WHEN '5' THEN RETURN to_char((dba.existing_period(p_period)).StartDate, 'YYYY');
    ELSE RAISE EXCEPTION 'Transaction type % has no automatic numbering.', p_type.TrType;
  END CASE;
END $$;

CREATE OR REPLACE FUNCTION dba.formatted_number(p_type dba.FA_TRType, p_set bpchar, p_counter integer)
RETURNS bpchar
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  IF length(p_type.TrType || p_set) + p_type.CL > 15 THEN
    RAISE EXCEPTION 'The numbers of transaction type % would be longer than 15 characters: shorten its counter.',
      p_type.TrType;
  ELSIF length(p_counter::text) > p_type.CL OR p_counter = 2147483647 THEN
    RAISE EXCEPTION 'The counter of transaction type % has run out: lengthen it, or use another type.',
      p_type.TrType;
  END IF;
  RETURN p_type.TrType || p_set || lpad(p_counter::text, p_type.CL, '0');
END $$;

CREATE OR REPLACE FUNCTION dba.GetNewFANo(p_type bpchar, p_period integer) RETURNS text
LANGUAGE plpgsql AS $$
DECLARE
  tr_type dba.FA_TRType := dba.existing_type(p_type);
  counter_set bpchar := dba.sequence_set(tr_type, p_period);
  counter integer;
  new_number bpchar;
BEGIN
  CALL dba.lock_books();
  INSERT INTO dba.FA_Numbering (TrType, SeqSet) VALUES (tr_type.TrType, counter_set) ON CONFLICT DO NOTHING;
  SELECT NextNo INTO counter FROM dba.FA_Numbering WHERE TrType = p_type AND SeqSet = counter_set FOR UPDATE;
  LOOP
    new_number := dba.formatted_number(tr_type, counter_set, counter);
    counter := counter + 1;
    EXIT WHEN NOT EXISTS (SELECT FROM dba.FA_Trans WHERE TrNo = new_number)
          AND NOT EXISTS (SELECT FROM dba.GLTRHdr WHERE JournalNo = new_number);
  END LOOP;
  UPDATE dba.FA_Numbering SET NextNo = counter WHERE TrType = p_type AND SeqSet = counter_set;
  RETURN new_number::text;
END $$;
COMMENT ON FUNCTION dba.GetNewFANo IS 'Draws the next free number: type, sequence set and counter.';
