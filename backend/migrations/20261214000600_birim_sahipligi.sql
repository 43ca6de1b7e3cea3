-- The creator of a unit reads its row before their first membership exists, so a run that
-- failed between creating the unit and entering its administrator can take the unit up again
-- (the insert that skips an existing row must see the row it inserts).
drop policy birimler_okuma on public.birimler;
create policy birimler_okuma on public.birimler for select to authenticated
  using (private.uye_mi(id) or olusturan = (select auth.uid()));

-- An invited member may leave a unit on their own: declining an invitation removes the
-- membership before anything of the unit reaches the invitee's data. An administrator's own
-- membership stays; administrators are removed by another administrator.
create policy uyelikler_ayrilma on public.uyelikler for delete to authenticated
  using (kullanici = (select auth.uid()) and rol <> 'sahip');
